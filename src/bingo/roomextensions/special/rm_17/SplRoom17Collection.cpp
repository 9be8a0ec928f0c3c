/*
 * Shows a room's collection as a picture that gains pieces, with a counter and a claim button.
 * init works out the level and how many pieces are old or new, takes over the saved piece order or
 * has setExtraUserData draw one, then reveals the old pieces and lets addNewItem fly in the rest.
 * The order must be settled before a piece is revealed, as both steps read it. cleanUp ends the
 * tweens this starts.
 */
#include "bingo/roomextensions/special/rm_17/SplRoom17Collection.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Formatting.h"
#include "core/utils/UIUtils.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"
#include "rules/special/GiftConveyorRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom17Collection, "com.torvik.bingo.roomextensions.special.rm_17::SplRoom17Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = GiftConveyorRules;

namespace {

// One element that is no whole number discards the entire list, since a partial order would leave
// pieces out: [3, 1, 2.5] gives an empty result, not 3 and 1.
std::vector<int> intsOf(const Value& list) {
    std::vector<int> out;
    if (!list.isArray()) return out;
    for (const auto& v : list.elements()) {
        if (!v.isNumber() || v.toNumber() != std::floor(v.toNumber())) return {};
        out.push_back(v.toInt());
    }
    return out;
}

}  // namespace

// _level counts from 1 and the table from 0, so level 2 reads entry 1. A level beyond the table
// yields 0, which leaves init with no pieces to show.
int SplRoom17Collection::row(int index) const {
    const auto& levels = data()->levelsMasterData();
    if (static_cast<std::size_t>(_level) > levels.size()) return 0;
    return levels[static_cast<std::size_t>(_level - 1)][static_cast<std::size_t>(index)];
}

std::string SplRoom17Collection::counterWord() const {
    return msg(_level == 1 ? "337" : _level == 2 ? "261" : "336");
}

DisplayObjectPtr SplRoom17Collection::piece(int level, int n) const {
    auto group = part<DisplayObjectContainer>(_display, "ItemsLevel_" + std::to_string(level));
    return group ? group->getChildByName("item_" + std::to_string(n)) : nullptr;
}

std::string SplRoom17Collection::counterText() const {
    auto field = part<TextField>(_display, "levelRewardTxt");
    return field ? field->text() : std::string();
}

void SplRoom17Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    // At least 1, because std::clamp below needs an upper bound that is not under its lower one.
    _maxLevel = std::max(1, vo->maxLevel());
    _level = std::clamp(vo->level(), 1, _maxLevel);
    _total = std::max(0, row(INDEX_REQUIRED_COUNT));
    _count = std::max(0, row(INDEX_USER_COUNT));
    _new = vo->recentlyAddedItems.isObject() ? std::max(0, vo->recentlyAddedItems.get("1").toInt()) : 0;
    // Pieces that stand in place before the fly-in. With 7 collected, 3 of them new, and 10
    // required, this is 4.
    _shown = std::max(std::min(_count - _new, _total), 0);
    setText(part<TextField>(_display, "titleTxt"), msg("335") + " " + msg("281"));
    setText(part<TextField>(_display, "levelTxt"),
            core::Formatting::upperCase(msg("252")) + " " + std::to_string(_level));
    setText(part<TextField>(_display, "descTxt"), msg("338"));
    auto share = part<MovieClip>(_display, "shareCheck");
    setText(part<TextField>(share, "shareRewardTxt"), msg("249"));
    registerShareCheck(share);

    // A saved order that is no order of this level's pieces is drawn anew.
    const auto saved = _collection ? intsOf(_collection->extraUserDataAsArray()) : std::vector<int>{};
    // judgeOrder answers empty for an order it accepts. It judges against _total and the last
    // level, so both must be set by now.
    if (R::judgeOrder(saved, _total, _level == _maxLevel).empty())
        _order = saved;
    else
        setExtraUserData();

    if (auto tree = part<DisplayObject>(_display, "tree")) tree->setVisible(_level == _maxLevel);
    for (int level = 1; level <= _maxLevel; ++level) {
        auto group = part<DisplayObjectContainer>(_display, "ItemsLevel_" + std::to_string(level));
        if (!group) continue;
        group->setVisible(level <= _level);
        if (level != _level) continue;
        // Hide all of the current level's pieces first; the first _shown entries of the order come
        // back below. Lower levels keep their pieces as they are.
        for (int n = 1; n <= _total; ++n)
            if (auto p = piece(level, n)) p->setVisible(false);
    }
    for (int i = 0; i < _shown && static_cast<std::size_t>(i) < _order.size(); ++i)
        if (auto p = piece(_level, _order[static_cast<std::size_t>(i)])) p->setVisible(true);
    // The counter starts at the old number and moves on when the last flying piece has landed.
    updateText(_shown);
    if (_new > 0) addNewItem(_new);

    if (auto claim = part<SimpleButton>(_display, "claimBtn")) {
        core::ButtonTexts::setBtnText(*claim, vo->rewardQty());
        const bool claimable = vo->completed() && !vo->claimed();
        core::UIUtils::enableDisplay(claim, claimable);
        // The listener is added only while there is a reward to claim; otherwise _claimBtn stays
        // empty and cleanUp has nothing to remove.
        if (claimable) {
            _claimBtn = claim;
            _claimListener = claim->addEventListener(MouseEvent::CLICK,
                                                     [this](platform::events::Event& e) { rewardClickListener(e); });
        }
        registerResetBtn(claim);
    }
}

void SplRoom17Collection::setExtraUserData() {
    // A source set from outside wins. The engine sits behind a shared pointer so that copies of
    // the function continue one sequence, and max keeps the range valid when n is 0.
    if (!_randomBelow) {
        auto engine = std::make_shared<std::mt19937>(std::random_device{}());
        _randomBelow = [engine](int n) { return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(*engine); };
    }
    _order = R::newOrder(_total, _level == _maxLevel, _randomBelow);
    Value list = Value::array();
    for (int n : _order)
        list.push(n);
    // Without a player's collection the order is still used here and sent to the server.
    if (_collection) _collection->setExtraUserDataAsArr(nsModelSetterKey(), list);
    Value params = Value::object();
    auto vo = data();
    params.set("room_id", vo ? vo->roomId() : std::string());
    params.set("extra_data", list);
    dispatchContextEvent(std::make_shared<core::AMFServerCallEvent>("Collections.saveExtra", params));
}

// A surplus is not shown: 12 of 10 reads as 10/10.
void SplRoom17Collection::updateText(int count) {
    setText(part<TextField>(_display, "levelRewardTxt"),
            std::to_string(std::min(count, _total)) + "/" + std::to_string(_total) + " " + counterWord());
}

// Each new piece starts enlarged at the fly-in point, swells a little there, then shrinks into its
// own place. The loop stops at the level's last piece: with 8 shown, 3 new and a total of 10, only
// order entries 8 and 9 fly.
void SplRoom17Collection::addNewItem(int count) {
    const double s = std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    auto pending = std::make_shared<int>(0);
    std::weak_ptr<bool> alive = _alive;
    for (int i = 0; i < count && _shown + i <= _total - 1; ++i) {
        const auto at = static_cast<std::size_t>(_shown + i);
        auto p = at < _order.size() ? piece(_level, _order[at]) : nullptr;
        if (!p) continue;
        ++*pending;
        // Read the resting place before it is overwritten, as the return tween needs it. A width
        // of 40 becomes 110, swells to 115 and ends at 40 again.
        const double x = p->x(), y = p->y(), w = p->width(), h = p->height();
        p->setVisible(true);
        p->setX(FLY_X);
        p->setY(FLY_Y);
        p->setWidth(w + FLY_GROWTH);
        p->setHeight(h + FLY_GROWTH);
        p->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5)});
        Value grow = Value::object();
        grow.set("width", w + FLY_GROWTH + FLY_PULSE);
        grow.set("height", h + FLY_GROWTH + FLY_PULSE);
        grow.set("onComplete", Value::function([this, alive, p, x, y, w, h, pending] {
                     auto flag = alive.lock();
                     // The flag is tested before isCleaned, which reads this object and must not
                     // be called once it is gone.
                     if (!flag || !*flag || isCleaned()) return;
                     Value back = Value::object();
                     back.set("x", x);
                     back.set("y", y);
                     back.set("width", w);
                     back.set("height", h);
                     back.set("onComplete", Value::function([this, alive, pending] {
                                  auto f = alive.lock();
                                  if (!f || !*f || isCleaned()) return;
                                  if (--*pending == 0) updateText(_count);
                              }));
                     // The return tween is kept too, so that cleanUp can kill it midway.
                     _tweens.push_back(platform::tween::TweenEngine::shared().to(
                         platform::tween::DisplayTweenTarget::of(p), FLY_STEP, back));
                 }));
        _tweens.push_back(
            platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(p), FLY_STEP, grow));
    }
}

// The flag falls before the tweens are killed, so a callback that still runs does nothing.
void SplRoom17Collection::cleanUp() {
    *_alive = false;
    for (auto& t : _tweens)
        if (t) t->kill();
    _tweens.clear();
    if (auto claim = _claimBtn.lock()) claim->removeEventListener(_claimListener);
    PopupCollection::cleanUp();
}

}  // namespace bingo
