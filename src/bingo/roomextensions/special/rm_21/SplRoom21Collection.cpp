/*
 * Shows how many nuts of each kind the player holds and lets kinds, and then the level, be
 * claimed. init reads target, claims and counts from _collection, so that has to be set
 * beforehand; without it the counts are 0. The nuts first show the counts from before the last
 * game, then glow and step up after a delay. A click goes to claimKind and the server's answer to
 * claimAnswered, which credits the reward and stores the claims the server sent.
 */
#include "bingo/roomextensions/special/rm_21/SplRoom21Collection.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/models/reward/RewardData.h"
#include "bingo/models/player/collection/CollectionLevel.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "core/events/GameEvent.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/mvc/BaseView.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/UIUtils.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"
#include "rules/special/NutRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom21Collection, "com.torvik.bingo.roomextensions.special.rm_21::SplRoom21Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = NutRoomRules;

namespace {

std::string nutFrame(int count) {
    return "collectionNut_" + std::to_string(count);
}

// The saved claims: one whole number from 0 per kind; none when the list is not that.
std::vector<int> claimsOf(const Value& list) {
    std::vector<int> out;
    if (!list.isArray() || list.length() != SplRoom21Collection::ITEMS) return out;
    for (const auto& v : list.elements()) {
        // Anything but a number becomes NAN and fails the next test, so one bad entry voids the
        // whole list: 0, 1, 1.5, 0, 0 gives none.
        const double d = v.isNumber() ? v.toNumber() : NAN;
        if (!std::isfinite(d) || d != std::floor(d) || d < 0) return {};
        out.push_back(static_cast<int>(d));
    }
    return out;
}

}  // namespace

std::shared_ptr<DisplayObjectContainer> SplRoom21Collection::group(int item) const {
    return part<DisplayObjectContainer>(_display, "btn_" + std::to_string(item));
}

// Each kind's group has its own "claimBtn", apart from the one init looks up on the whole display.
std::shared_ptr<SimpleButton> SplRoom21Collection::kindButton(int item) const {
    return part<SimpleButton>(group(item), "claimBtn");
}

int SplRoom21Collection::countOf(int item) const {
    return _collection ? _collection->getItemCount(std::to_string(item)) : 0;
}

void SplRoom21Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    auto share = part<MovieClip>(_display, "shareCheck");
    setText(part<TextField>(share, "shareRewardTxt"), msg("249"));
    registerShareCheck(share);
    setText(part<TextField>(_display, "titleTxt"), msg("347"));
    setText(part<TextField>(_display, "descTxt"), msg("348"));
    // A reset starts the claims again before the reset itself goes out.
    _work.onResetSent(shared_from_this(), [this] { storeClaims(std::vector<int>(ITEMS, 0)); });
    std::weak_ptr<bool> alive = _work.alive;

    // A level below 1 is read as level 1.
    const auto level = _collection ? _collection->getLevel(std::max(1, vo->level())) : nullptr;
    _target = level ? R::kindTarget(level->subLvlInfo()) : 0;
    if (_target < 1) log("ERROR - the level's sublvl_info gives no itm_cnt: no kind can be claimed");
    _claims = claimsOf(_collection ? _collection->extraUserDataAsArray() : Value::array());
    // Empty means that nothing was saved yet or that the list failed the checks. Only the second
    // is logged; both start from zeros, which are stored at once.
    if (_claims.empty()) {
        if (_collection && _collection->extraUserDataAsArray().length() > 0)
            log("ERROR - the saved claims are no list of five counts: they start again");
        storeClaims(std::vector<int>(ITEMS, 0));
    }
    const Value rewards = level ? level->subLvlRwd() : Value::object();
    // One entry more than there are kinds, so item numbers index directly and entry 0 stays
    // unused. _claims has no such gap, hence the i - 1 wherever it is read.
    _new.assign(ITEMS + 1, 0);
    _subRewards.assign(ITEMS + 1, Value::object());
    bool earned = false;
    for (int i = 1; i <= ITEMS; ++i) {
        const auto key = std::to_string(i);
        const Value reward = rewards.get(key).get("rwd_info");
        if (reward.isObject())
            _subRewards[static_cast<std::size_t>(i)] = reward;
        else
            log("ERROR - the level's sublvl_rwd has no reward for item", key);
        // The first reward's quantity, as the settings give it.
        const Value& first = _subRewards[static_cast<std::size_t>(i)];
        // A reward without entries gives an empty text, as there is no first key to take.
        setText(part<TextField>(group(i), "rewardTxt"),
                first.keys().empty() ? std::string() : first.get(first.keys().front()).toString());
        if (auto button = kindButton(i)) button->setVisible(false);
        const Value added = vo->recentlyAddedItems.isObject() ? vo->recentlyAddedItems.get(key) : Value();
        // The added count may come as a number or as text; a missing entry counts as 0 and a
        // negative one is raised to 0.
        _new[static_cast<std::size_t>(i)] = added.isNumber() || added.isString() ? std::max(0, added.toInt()) : 0;
        earned = earned || _new[static_cast<std::size_t>(i)] > 0;
        // Starts from the count before the last game: 7 held with 2 new shows 5 here, and the
        // delayed call below shows 7.
        showKind(i, countOf(i) - _new[static_cast<std::size_t>(i)]);
    }
    if (earned) {
        const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
        _work.tweens.push_back(platform::tween::TweenEngine::shared().delayedCall(GLOW_DELAY, [this, alive, s] {
            // The popup may close during the delay, so the flag is tested before any member is
            // used.
            auto flag = alive.lock();
            if (!flag || !*flag || isCleaned()) return;
            for (int n = 1; n <= ITEMS; ++n) {
                if (_new[static_cast<std::size_t>(n)] <= 0) continue;
                if (auto nut = part<MovieClip>(_display, "nut_" + std::to_string(n)))
                    nut->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5)});
                showKind(n, countOf(n));
            }
        }));
    }
    for (int i = 1; i <= ITEMS; ++i) {
        // The buttons were all hidden above; one comes back only for a kind with no claim on
        // record whose count the rules accept for this target.
        auto button = kindButton(i);
        if (!button || _claims[static_cast<std::size_t>(i - 1)] > 0 || !R::subClaimAllowed(countOf(i), _target))
            continue;
        button->setVisible(true);
        core::ButtonTexts::setBtnText(*button, msg("50"));
        core::UIUtils::enableDisplay(button, true);
        _work.listeners.emplace_back(button,
                                     button->addEventListener(MouseEvent::CLICK, [this, i](platform::events::Event& e) {
                                         // Keeps the click from bubbling up to listeners on the
                                         // button's parents.
                                         e.stopPropagation();
                                         claimKind(i);
                                     }));
    }
    auto claim = part<SimpleButton>(_display, "claimBtn");
    if (!claim) return;
    // One button serves two ends, and the level claim goes first: with all kinds claimed and a
    // completed level still unclaimed it claims the level, and it offers the reset only when no
    // level claim is open.
    const bool everyKind = std::all_of(_claims.begin(), _claims.end(), [](int c) { return c >= 1; });
    const bool levelClaim = vo->completed() && !vo->claimed();
    claim->setVisible(levelClaim || everyKind);
    if (levelClaim) {
        // The level is claimed as every collection's is; the back end checks it.
        core::ButtonTexts::setBtnText(*claim, vo->rewardQty());
        core::UIUtils::enableDisplay(claim, true);
        _work.listeners.emplace_back(
            claim,
            claim->addEventListener(MouseEvent::CLICK, [this](platform::events::Event& e) { rewardClickListener(e); }));
    } else if (everyKind) {
        registerResetBtn(claim, true);
    }
}

// Holds the count between 0 and the target: with a target of 10, 12 reads "10/10" and -3 reads
// "0/10". A negative can come from init, which takes the new items off the count.
void SplRoom21Collection::showKind(int item, int count) {
    const bool claimed =
        _claims.size() >= static_cast<std::size_t>(item) && _claims[static_cast<std::size_t>(item - 1)] > 0;
    // A claimed kind shows the count the back end left it, not a full nut it no longer holds;
    // its reward group stays hidden.
    const int shown = std::min(std::max(0, count), std::max(0, _target));
    if (auto nut = part<MovieClip>(_display, "nut_" + std::to_string(item))) nut->gotoAndStop(nutFrame(shown));
    setText(part<TextField>(_display, "count_" + std::to_string(item)),
            std::to_string(shown) + "/" + std::to_string(std::max(0, _target)));
    if (claimed)
        if (auto g = group(item)) g->setVisible(false);
}

// Keeps three holders of the claims in step: this popup, the player's collection and the server.
// The save carries no callbacks, so nothing here waits for an answer.
void SplRoom21Collection::storeClaims(const std::vector<int>& claims) {
    _claims = claims;
    Value list = Value::array();
    for (int c : claims)
        list.push(c);
    if (_collection) _collection->setExtraUserDataAsArr(nsModelSetterKey(), list);
    auto vo = data();
    Value params = Value::object();
    params.set("room_id", vo ? vo->roomId() : std::string());
    params.set("extra_data", list);
    dispatchContextEvent(std::make_shared<core::AMFServerCallEvent>("Collections.saveExtra", params));
}

void SplRoom21Collection::claimKind(int item) {
    auto vo = data();
    // One claim at a time for the whole popup: while an answer is due, clicks on the other kinds
    // do nothing.
    if (!vo || _claimOut) return;
    if (auto button = kindButton(item)) core::UIUtils::enableDisplay(button, false);
    // The back end pays the kind's reward from its own records; nothing is credited before it
    // answers. The player's collection follows the answer even when the popup has closed.
    Value params = Value::object();
    params.set("itm_id", item);
    params.set("room_id", vo->roomId());
    params.set("level", vo->level());
    std::weak_ptr<bool> alive = _work.alive;
    // Raised before the dispatch, so that an answer arriving during it can lower the flag without
    // being overwritten.
    _claimOut = true;
    dispatchContextEvent(std::make_shared<core::AMFServerCallEvent>(
        "Collections.compSubItm", params, platform::Callback([this, alive, item](const Value& answer) {
            auto flag = alive.lock();
            if (flag && *flag) claimAnswered(item, answer);
        }),
        platform::Callback([this, alive, item](const Value& reason) {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            // Frees the popup for another try; the button is enabled again only if the view has
            // not been cleaned.
            _claimOut = false;
            log("ERROR - the kind's reward was refused", reason.toString());
            if (auto button = kindButton(item); button && !isCleaned()) core::UIUtils::enableDisplay(button, true);
        })));
}

// Takes reward, count and claims from the server's answer. The flag falls before the check of the
// kind, so a mismatched answer credits nothing but does not block claims on other kinds.
void SplRoom21Collection::claimAnswered(int item, const Value& answer) {
    _claimOut = false;
    if (answer.get("itm_id").toInt() != item) {
        log("ERROR - the kind's answer is for another kind", answer.toString());
        return;
    }
    // Without an injected instance a plain RewardData is used, and an answer without "rwd_info"
    // fills it from an empty object.
    auto reward = getInjectedInstance<RewardData>();
    if (!reward) reward = std::make_shared<RewardData>();
    reward->init(nsModelSetterKey(), answer.get("rwd_info").isObject() ? answer.get("rwd_info") : Value::object());
    reward->add();
    const auto key = std::to_string(item);
    // addItem is given a difference while the answer holds the new total: 12 held and 2 left means
    // adding -10.
    if (_collection && answer.get("count").isNumber())
        _collection->addItem(nsModelSetterKey(), key, answer.get("count").toInt() - _collection->getItemCount(key));
    // A list that fails the checks is ignored and the present claims stay.
    const auto claims = claimsOf(platform::Value(answer.get("claims")));
    if (!claims.empty()) storeClaims(claims);
    if (!isCleaned()) collectionCompleteAnimCallback();
}

std::string SplRoom21Collection::countText(int item) const {
    auto field = part<TextField>(_display, "count_" + std::to_string(item));
    return field ? field->text() : std::string();
}

std::string SplRoom21Collection::nutLabel(int item) const {
    auto nut = part<MovieClip>(_display, "nut_" + std::to_string(item));
    return nut ? nut->currentFrameLabel() : std::string();
}

bool SplRoom21Collection::rewardShown(int item) const {
    auto g = group(item);
    return g && g->visible();
}

// Hiding a group leaves its button's own visible flag as it was, so the group is tested too; a
// claimed kind could otherwise still report a claim.
bool SplRoom21Collection::claimShown(int item) const {
    auto button = kindButton(item);
    return rewardShown(item) && button && button->visible();
}

// The glow is set in init's delayed call, so a new nut does not count as glowing before that has
// run.
bool SplRoom21Collection::glowing(int item) const {
    auto nut = part<MovieClip>(_display, "nut_" + std::to_string(item));
    return nut && !nut->filters().empty();
}

// Ends _work, which holds the delayed call and the listeners, before the base takes the popup
// down.
void SplRoom21Collection::cleanUp() {
    core::Guard::logged([&] { _work.end(); });
    PopupCollection::cleanUp();
}

}  // namespace bingo
