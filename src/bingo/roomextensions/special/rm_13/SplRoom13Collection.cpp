/*
 * Shows a room's collection as cones filled with scoops and walks the player through each cone
 * completed since the last count. init reads sizes, counts and rewards, draws the finished cones
 * and starts a chain: addingNewCones drops the scoops, cherryAnim adds the topping, transition
 * slides in the next cone, and rewardPopup waits for the player. subRewardConfirmed then asks the
 * server to finish the cone, and coneFinished starts the next round. userCount keeps the count
 * from the opening, tmpScoops counts the cones filled on screen since then, and tempUserCount
 * counts those the server has confirmed. Delayed steps check exit and _alive before they touch the
 * popup.
 */
#include "bingo/roomextensions/special/rm_13/SplRoom13Collection.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/models/reward/RewardData.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/player/collection/CollectionLevel.h"
#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom13Collection, "com.torvik.bingo.roomextensions.special.rm_13::SplRoom13Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

constexpr double CONE_X = 249.55, CONE_Y = 619.9, CONE_STEP = 159;
// Layout values are unscaled and multiplied by _scale where they are used. SCOOP_STEP is
// subtracted per scoop, so the third scoop sits at 520.2 - 2 * 51 = 418.2.
constexpr double SCOOP_X = 249.1, SCOOP_Y = 520.2, SCOOP_STEP = 51;
constexpr double SLOT_STEP = 160, LAST_SLOT_STEP = 162;
constexpr double ICON_X = 64.3, ICON_Y = 471, ICON_STEP = -50.95;
constexpr double REWARD_X = 111.8, REWARD_Y = 469.25, REWARD_STEP = -51.35;
constexpr double MASK_X = 168.05, MASK_Y = 83.1, MASK_W = 628.15, MASK_H = 620.8;
// The topping's two pieces on the scoop clip.
constexpr int TOPPING_FRAMES[] = {9, 10};

// Builds the object of target values that a tween step takes, for example y and alpha.
Value to(std::initializer_list<std::pair<const char*, double>> values) {
    Value vars = Value::object();
    for (const auto& [key, value] : values)
        vars.set(key, value);
    return vars;
}

// Scoop k (from 0) of a cone of that size: flavours run on from the size and wrap after 8.
int flavour(int size, int k) {
    // A cone of 7 takes 7, 8, 1, 2 and so on: its third scoop is ((7 - 1 + 2) % 8) + 1 = 1. A size
    // below 1 is treated as 1, so the result stays a valid frame from 1 to 8.
    return ((std::max(size, 1) - 1 + k) % SplRoom13Collection::FLAVOURS) + 1;
}

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not expanded again. The pattern must not be empty, as an empty one would match without end.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// All or nothing: one bad entry empties the whole list, so 3, 4, 2.5 gives no sizes at all. An
// entry's position says which cone it belongs to, and dropping a single one would shift those
// after it.
std::vector<int> wholeNumbers(const Value& list) {
    std::vector<int> out;
    if (!list.isArray()) return out;
    for (const auto& v : list.elements()) {
        // Anything that is not a number becomes NAN and fails the check below; numeric strings are
        // not converted.
        const double d = v.isNumber() ? v.toNumber() : NAN;
        if (!std::isfinite(d) || d != std::floor(d) || d < 1 || d > 64) return {};
        out.push_back(static_cast<int>(d));
    }
    return out;
}

}  // namespace

// Needs roomId, so init sets that first. The result is null while there is no player or the player
// has no collections.
std::shared_ptr<RoomCollection> SplRoom13Collection::roomCollection() const {
    auto player = getInjectedInstance<BingoPlayer>();
    return player && player->collections() ? player->collections()->getRoomCollection(roomId) : nullptr;
}

// Gives null if the popup data or the art class is missing or the art is no movie clip. Callers
// then leave out that piece and carry on.
std::shared_ptr<MovieClip> SplRoom13Collection::newClip(const char* key) const {
    auto vo = data();
    auto cls = vo ? vo->loadedClasses.get(key).native<platform::art::ArtClass>() : nullptr;
    return cls ? std::dynamic_pointer_cast<MovieClip>(cls->create()) : nullptr;
}

// The cone index counts from 0; an index outside the list gives size 0.
int SplRoom13Collection::sizeOf(int cone) const {
    return cone >= 0 && static_cast<std::size_t>(cone) < ScoopSets.size() ? ScoopSets[static_cast<std::size_t>(cone)]
                                                                          : 0;
}

// Runs a step after a delay unless the popup has gone or is closing by then. The handle is kept so
// that cleanUp can cancel it.
void SplRoom13Collection::later(double seconds, std::function<void()> step) {
    std::weak_ptr<bool> alive = _alive;
    _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(seconds, [this, alive, step] {
        auto flag = alive.lock();
        if (flag && *flag && !exit) step();
    }));
}

// Holds the tween so that cleanUp can stop it, and uses the occasion to drop those already
// cleaned, which keeps the list from growing with every scoop.
void SplRoom13Collection::keep(const std::shared_ptr<core::Tweener>& tween) {
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->isCleaned(); }),
                  _tweens.end());
    _tweens.push_back(tween);
    tween->start();
}

void SplRoom13Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    _scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    roomId = vo->roomId();
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    registerShareCheck(part<MovieClip>(_display, "shareCheck"));

    const auto& levels = vo->levelsMasterData();
    const int level = vo->level();
    // Levels count from 1, so level 1 reads entry 0. A level outside the table leaves both counts
    // as they were.
    if (level >= 1 && static_cast<std::size_t>(level) <= levels.size()) {
        userCount = levels[static_cast<std::size_t>(level - 1)][INDEX_USER_COUNT];
        totalConesNeedToComplete = levels[static_cast<std::size_t>(level - 1)][INDEX_REQUIRED_COUNT];
    }
    tempUserCount = userCount;
    auto collection = roomCollection();
    auto first = collection ? collection->getLevel(1) : nullptr;
    // The sizes come from the first level, whichever level the popup shows.
    ScoopSets = first ? wholeNumbers(first->subLvlInfo()) : std::vector<int>{};
    if (ScoopSets.empty()) log("ERROR - the collection's first level gives no cone sizes (sublvl_info)");
    // A cone without a known size cannot be drawn or filled: ten required cones with eight sizes
    // become eight. With no sizes the target is 0, and the chain below does not start.
    totalConesNeedToComplete = std::min(totalConesNeedToComplete, static_cast<int>(ScoopSets.size()));
    TotalScoops = collection ? collection->getItemCount("1") : 0;
    const Value added = vo->recentlyAddedItems.get("1");
    // The amount may come as a number or as text; anything else, or a negative amount, counts as
    // no new scoops.
    isOnlyNewItems = added.isNumber() || added.isString() ? std::max(0, added.toInt()) : 0;

    setText(part<TextField>(_display, "titleTxt"), msg("303") + " " + msg("281"));
    setText(part<TextField>(_display, "levelTitleTxt"), msg("252"));
    setText(part<TextField>(_display, "conesTxt"), msg("304"));
    setText(part<TextField>(_display, "rewardTxt"), msg("53"));
    setText(part<TextField>(_display, "descTxt"),
            replaced(msg("305"), "%totalCones%", std::to_string(totalConesNeedToComplete)));
    setText(part<TextField>(part<DisplayObjectContainer>(_display, "countTxt"), "count"),
            std::to_string(tempUserCount) + "/" + std::to_string(totalConesNeedToComplete));
    setText(part<TextField>(_display, "levelTxt"), std::to_string(level));

    // The sub-rewards beside the heights of the scoops they are for, in ascending cone size.
    SubRewardsContainer = std::make_shared<Sprite>();
    _display->addChild(SubRewardsContainer);
    const Value rewards = first ? first->subLvlRwd() : Value::object();
    for (const auto& key : rewards.isObject() ? rewards.keys() : std::vector<std::string>{}) {
        // Keys are cone sizes written as text. Fractions are skipped here; text without a number
        // reads as 0 and is left out of the drawing by the range check below.
        const double k = std::strtod(key.c_str(), nullptr);
        if (!std::isfinite(k) || k != std::floor(k)) continue;
        subRewards[static_cast<int>(k)] = rewards.get(key).get("rwd_info");
    }
    for (const auto& [size, reward] : subRewards) {
        if (size < 1 || size > FLAVOURS || !reward.isObject() || reward.keys().empty()) continue;
        // The first key of a reward serves twice: as a number it picks the icon's frame, at least
        // 1, and its value is the amount shown.
        const auto type = reward.keys().front();
        if (auto icon = newClip("credits")) {
            icon->gotoAndStop(std::max(1, std::atoi(type.c_str())));
            icon->setX(ICON_X * _scale);
            // The negative step moves larger cones' rewards up: size 3 lies at 471 - 50.95 * 2 =
            // 369.1 before scaling.
            icon->setY((ICON_Y + ICON_STEP * (size - 1)) * _scale);
            SubRewardsContainer->addChild(icon);
        }
        if (auto qty = newClip("sub-rewardTxt")) {
            setText(part<TextField>(qty, "txt"), reward.get(type).toString());
            qty->setX(REWARD_X * _scale);
            qty->setY((REWARD_Y + REWARD_STEP * (size - 1)) * _scale);
            SubRewardsContainer->addChild(qty);
        }
    }

    ConesContainer = std::make_shared<Sprite>();
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0x000000, 1);
    mask->graphics().drawRect(MASK_X * _scale, MASK_Y * _scale, MASK_W * _scale, MASK_H * _scale);
    mask->graphics().endFill();
    // The mask belongs to the display and not to the container it clips, so the window stays in
    // place while the cones slide behind it.
    _display->addChild(mask);
    ConesContainer->setMask(mask);

    // Must run before anything is drawn, because it works out newItems, the scoops addingNewCones
    // has to place.
    calculateNoOfCones();
    if (!ScoopSets.empty()) {
        // placeCone draws the finished cones and goes on to the open one by itself. With none
        // finished, the first cone is set up here as the open one.
        if (userCount > 0) {
            placeCone();
        } else {
            _display->addChild(ConesContainer);
            addCone(sizeOf(0), CONE_X, true);
            addingNewCones();
        }
    }

    _claimBtn = part<SimpleButton>(_display, "claimBtn");
    if (_claimBtn) core::ButtonTexts::setBtnText(*_claimBtn, msg("50"), "", 0, true, false, 0);
    enableClaim(vo->completed() && !vo->claimed());
    registerResetBtn(_claimBtn);
}

void SplRoom13Collection::enableClaim(bool enabled) {
    if (!_claimBtn) return;
    // The old listener goes first, so enabling twice does not leave two listeners that would both
    // answer one click.
    if (_claimListener) _claimBtn->removeEventListener(_claimListener);
    _claimListener = 0;
    core::UIUtils::enableDisplay(_claimBtn, enabled);
    if (enabled)
        _claimListener = _claimBtn->addEventListener(MouseEvent::CLICK,
                                                     [this](platform::events::Event& e) { rewardClickListener(e); });
}

// Takes the scoops of the cones already counted off the total; the rest is still to be placed.
// With 12 scoops, sizes 3, 4, 5 and two counted cones, 12 - 3 - 4 leaves 5 for the third cone.
void SplRoom13Collection::calculateNoOfCones() {
    int left = TotalScoops;
    for (int j = 0; j < userCount && j < static_cast<int>(ScoopSets.size()); ++j) {
        // A record short of scoops leaves its last counted cone with the scoops there are.
        left = std::max(0, left - sizeOf(j));
        totalCones.push_back(sizeOf(j));
    }
    newItems = left;
}

// Takes x unscaled. With below set, the cone goes to the bottom of the container, behind
// everything already there.
std::shared_ptr<MovieClip> SplRoom13Collection::addCone(int size, double x, bool below) {
    auto cone = newClip("cones");
    if (!cone) return nullptr;
    cone->gotoAndStop(std::max(1, size));
    setText(part<TextField>(cone, "txt"), std::to_string(size));
    cone->setX(x * _scale);
    cone->setY(CONE_Y * _scale);
    if (below)
        ConesContainer->addChildAt(cone, 0);
    else
        ConesContainer->addChild(cone);
    _cones.push_back(cone);
    return cone;
}

// Also used for the topping pieces, which are frames of the same clip and so end up in Scoops as
// well.
std::shared_ptr<MovieClip> SplRoom13Collection::addScoop(int frame, double x, double y) {
    auto scoop = newClip("swirl");
    if (!scoop) return nullptr;
    scoop->gotoAndStop(frame);
    scoop->setX(x * _scale);
    scoop->setY(y * _scale);
    ConesContainer->addChild(scoop);
    Scoops.push_back(scoop);
    return scoop;
}

// Draws finished cones from left to right, the latest first. While cones are still required, the
// leftmost slot stays free for the open one: with 3 of 5 finished, cones 3, 2 and 1 stand at
// 408.55, 567.55 and 726.55 before scaling.
void SplRoom13Collection::placeCone() {
    const int finished = std::min(userCount, static_cast<int>(ScoopSets.size()));
    const int shift = userCount < totalConesNeedToComplete ? 1 : 0;
    for (int s = 0; s < std::min(finished, MAX_SHOWN_CONES); ++s) {
        const int cone = finished - 1 - s;
        const int size = sizeOf(cone);
        addCone(size, CONE_X + CONE_STEP * (s + shift), false);
        const double x = SCOOP_X + (s <= 2 ? SLOT_STEP : LAST_SLOT_STEP) * (s + shift);
        for (int k = 0; k < size; ++k)
            addScoop(flavour(size, k), x, SCOOP_Y - SCOOP_STEP * k);
        for (int piece : TOPPING_FRAMES)
            addScoop(piece, x, SCOOP_Y - SCOOP_STEP * (size - 1));
    }
    _display->addChild(ConesContainer);
    if (userCount < totalConesNeedToComplete) {
        addCone(sizeOf(userCount), CONE_X, false);
        addingNewCones();
    }
}

// Fills one cone per call. If the scoops run out before it is full, the chain ends here and the
// cone stays partly filled; if it fills up, the remaining newItems wait for the call from
// coneFinished.
void SplRoom13Collection::addingNewCones() {
    const int cone = userCount + tmpScoops;
    if (exit || cone >= totalConesNeedToComplete || newItems <= 0) return;
    const int size = sizeOf(cone);
    const int n = newItems;
    // Each filled cone has moved the container one step to the right, so the next is built one
    // step further left and appears at the same place on screen.
    const double x = SCOOP_X - CONE_STEP * tmpScoops;
    for (int i = 0; newItems > 0; ++i) {
        const double y = SCOOP_Y - SCOOP_STEP * i;
        auto scoop = addScoop(flavour(size, i), x, y);
        // The new scoops are the last ones: with 5 to place and 2 of them new, those at i = 3 and
        // 4 drop in and the first three simply stand there.
        const bool isNew = i + 1 > n - isOnlyNewItems;
        if (scoop && isNew) {
            scoop->setY((y * _scale) - DROP_HEIGHT);
            scoop->setAlpha(0);
            auto drop = std::make_shared<core::Tweener>(scoop);
            // The drops start together but take longer the higher the scoop, so they land from the
            // bottom up.
            drop->push((i + 1) * SCOOP_DROP, to({{"y", y * _scale}, {"alpha", 1}}));
            keep(drop);
        }
        --newItems;
        if (i + 1 == size) {
            // Raised before the topping starts, because the later steps take userCount + tmpScoops
            // - 1 as the cone just filled and userCount + tmpScoops as the next.
            ++tmpScoops;
            cherryAnim(isNew ? (i + 1) * TOPPING_DELAY : 0, isNew, x, y);
            return;
        }
    }
}

void SplRoom13Collection::cherryAnim(double delaySeconds, bool animated, double x, double y) {
    std::vector<std::shared_ptr<MovieClip>> pieces;
    for (int frame : TOPPING_FRAMES)
        if (auto piece = addScoop(frame, x, y)) pieces.push_back(piece);
    // With nothing to animate, or a piece missing, the chain goes straight on; otherwise it would
    // wait for a tween that does not exist.
    if (!animated || pieces.size() < 2) {
        transition();
        return;
    }
    for (auto& piece : pieces) {
        piece->setY(y * _scale - DROP_HEIGHT);
        piece->setAlpha(0);
    }
    later(delaySeconds, [this, pieces, y] {
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            std::weak_ptr<bool> alive = _alive;
            // The callback hangs on the last piece alone, so transition runs once. That piece also
            // has the longest drop and lands last.
            auto drop =
                std::make_shared<core::Tweener>(pieces[k], k + 1 == pieces.size() ? platform::Callback([this, alive] {
                                                    auto flag = alive.lock();
                                                    if (flag && *flag && !exit) transition();
                                                })
                                                                                  : platform::Callback());
            drop->push(SCOOP_DROP * static_cast<double>(k + 1), to({{"y", y * _scale}, {"alpha", 1}}));
            keep(drop);
        }
    });
}

void SplRoom13Collection::transition() {
    if (exit || tempUserCount >= totalConesNeedToComplete) return;
    // After the last required cone there is no next one to slide in, so the reward comes at once.
    if (userCount + tmpScoops >= totalConesNeedToComplete) {
        rewardPopup();
        return;
    }
    // The next cone is placed outside the window first: after one filled cone it stands at 249.55
    // - 159 = 90.55, left of the mask's edge at 168.05, and the slide brings it to 249.55.
    addCone(sizeOf(userCount + tmpScoops), CONE_X - CONE_STEP * tmpScoops, true);
    std::weak_ptr<bool> alive = _alive;
    auto slide = std::make_shared<core::Tweener>(ConesContainer, platform::Callback([this, alive] {
                                                     auto flag = alive.lock();
                                                     if (flag && *flag && !exit) rewardPopup();
                                                 }));
    // The target is an absolute position and not a distance, so it grows with tmpScoops: 159 after
    // the first cone, 318 after the second, before scaling.
    slide->push(SLIDE_TIME, to({{"x", CONE_STEP * tmpScoops * _scale}}));
    keep(slide);
}

void SplRoom13Collection::rewardPopup() {
    if (exit || tempUserCount >= totalConesNeedToComplete) return;
    const int size = sizeOf(userCount + tmpScoops - 1);
    // The injected model reads the reward names from the settings; without them the text is empty.
    auto reward = getInjectedInstance<RewardData>();
    if (!reward) reward = std::make_shared<RewardData>();
    const auto found = subRewards.find(size);
    // A size without a reward still opens the popup, with an empty reward, because the player's
    // confirmation is what carries the chain on.
    reward->init(nsModelSetterKey(), found != subRewards.end() ? found->second : Value::object());
    const std::string text = reward->rewards().empty() ? std::string() : reward->rewards().front()->desc();
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = msg("302");
    vo->body = replaced(msg("238"), "%n%", text);
    vo->totalButtons = 1;
    vo->buttonTexts = {msg("50")};
    vo->hideClose = true;
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    std::weak_ptr<bool> alive = _alive;
    vo->callback = platform::Callback([this, alive, size] {
        auto flag = alive.lock();
        if (flag && *flag) subRewardConfirmed(size);
    });
    // Set before the popup is dispatched, since the callback clears it; set afterwards, it could
    // overwrite a confirmation that had already come.
    _subRewardOpen = true;
    dispatchContextEvent(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

void SplRoom13Collection::subRewardConfirmed(int size) {
    _subRewardOpen = false;
    if (exit) return;
    // The back end finishes the cone from its own records and pays it; the player's collection
    // and counters follow its answer even when the popup has closed meanwhile, so that they
    // stay in step with it.
    Value params = Value::object();
    params.set("room_id", roomId);
    // Cones are numbered from 1 for the server, so the next to finish is one more than those
    // confirmed so far.
    params.set("cone_num", tempUserCount + 1);
    std::weak_ptr<bool> alive = _alive;
    // Held weakly and apart from the popup, because the answer may come after the popup has
    // closed.
    std::weak_ptr<RoomCollection> collection = roomCollection();
    auto reward = getInjectedInstance<RewardData>();
    if (!reward) reward = std::make_shared<RewardData>();
    // Copied now so that the answer is compared with the cone that was asked for, even if
    // tempUserCount has moved on.
    const int cone = tempUserCount + 1;
    _callOut = true;
    dispatchContextEvent(std::make_shared<core::AMFServerCallEvent>(
        "Collections.compCone", params,
        platform::Callback([this, alive, collection, reward, cone, size](const Value& answer) {
            if (answer.get("cone_num").toInt() != cone) {
                core::Log::log("[SplRoom13Collection] - ERROR - the cone's answer is for another cone: " +
                               answer.toString());
                return;
            }
            reward->init(nsModelSetterKey(),
                         answer.get("rwd_info").isObject() ? answer.get("rwd_info") : Value::object());
            reward->add();
            if (auto room = collection.lock()) room->addItem(nsModelSetterKey(), "2", 1);
            auto flag = alive.lock();
            if (flag && *flag) coneFinished(size);
        }),
        platform::Callback([this, alive](const Value& reason) {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            // tempUserCount stays as it was, so the counter and the claim button do not change,
            // and no further cone is started from here.
            _callOut = false;
            log("ERROR - the cone was not finished, it is tried again at the next opening", reason.toString());
        })));
}

void SplRoom13Collection::coneFinished(int size) {
    _callOut = false;
    ++tempUserCount;
    log("cone of", size, "finished:", tempUserCount, "of", totalConesNeedToComplete);
    // The count above is kept even while the popup is closing; the display and the next round are
    // not touched any more.
    if (exit) return;
    pulseCount();
    // The claim opens exactly when the last required cone is confirmed, not when it is merely
    // filled on screen.
    enableClaim(tempUserCount == totalConesNeedToComplete);
    if (shareChecked() && !_isGuestUser) sendingActions();
    // Starts the next round with the scoops left over; it returns at once if there are none or the
    // required cones are done.
    addingNewCones();
}

void SplRoom13Collection::pulseCount() {
    auto counter = part<DisplayObjectContainer>(_display, "countTxt");
    if (!counter) return;
    core::Guard::logged([&] {
        counter->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * _scale, 20 * _scale, 2.5)});
        std::weak_ptr<bool> alive = _alive;
        // The glow stays on for both steps of the pulse and is taken off when the whole tween
        // ends.
        auto pulse = std::make_shared<core::Tweener>(counter, platform::Callback([alive, counter] {
                                                         if (auto flag = alive.lock(); flag && *flag)
                                                             counter->setFilters({});
                                                     }));
        Value grow = to({{"scaleX", 1.25}, {"scaleY", 1.25}});
        // The number changes at the height of the pulse, after the half second of growing, and is
        // read at that moment.
        grow.set("onComplete", Value::function([this, alive, counter] {
                     auto flag = alive.lock();
                     if (!flag || !*flag) return;
                     setText(part<TextField>(counter, "count"),
                             std::to_string(tempUserCount) + "/" + std::to_string(totalConesNeedToComplete));
                 }));
        pulse->push(0.5, grow);
        pulse->push(0.25, to({{"scaleX", 1}, {"scaleY", 1}}));
        keep(pulse);
    });
}

// Includes the topping pieces: a finished cone of 3 adds 3 + 2 = 5.
std::size_t SplRoom13Collection::scoopsShown() const {
    return Scoops.size();
}

std::size_t SplRoom13Collection::conesShown() const {
    return _cones.size();
}

double SplRoom13Collection::containerX() const {
    // Gives the slide in unscaled layout units, and 0 while there is no container or scale.
    return ConesContainer && _scale != 0 ? ConesContainer->x() / _scale : 0;
}

std::string SplRoom13Collection::countText() const {
    auto field = _display ? part<TextField>(part<DisplayObjectContainer>(_display, "countTxt"), "count") : nullptr;
    return field ? field->text() : std::string();
}

// exit and the flag are set first, so callbacks set off by the clean-up do nothing. Delays and
// tweens stop before the display objects they move are released, and the claim listener goes while
// the button is still held. The base comes last.
void SplRoom13Collection::cleanUp() {
    exit = true;
    *_alive = false;
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    for (auto& tween : _tweens)
        tween->cleanUp();
    _tweens.clear();
    if (_claimBtn && _claimListener) _claimBtn->removeEventListener(_claimListener);
    _claimListener = 0;
    Scoops.clear();
    _cones.clear();
    totalCones.clear();
    subRewards.clear();
    if (ConesContainer) core::UIUtils::cleanUpDisplay(ConesContainer);
    ConesContainer.reset();
    if (SubRewardsContainer) core::UIUtils::cleanUpDisplay(SubRewardsContainer);
    SubRewardsContainer.reset();
    PopupCollection::cleanUp();
}

}  // namespace bingo
