/*
 * Plays newly won gems onto the collection's path and moves the ghost after them. init works out
 * where the ghost stood before those gems and how many points it may still go; flyGem then puts
 * one gem on each point, every landing starting the next flight, and walk takes the ghost over the
 * same points, removing the gems. The close button is off from the start of this chain until walk
 * ends it. Delayed steps test the alive flag before they touch the popup, and cleanUp kills the
 * tweens that are left.
 */
#include "bingo/roomextensions/special/rm_16/SplRoom16Collection.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"
#include "rules/special/BasketRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom16Collection, "com.torvik.bingo.roomextensions.special.rm_16::SplRoom16Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// The scale is rounded to a whole number, so an overall scale of 1.5 places the gems as 2 does.
double layoutScale() {
    return std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
}

}  // namespace

// Levels count from 1 while the table counts from 0: level 3 reads row 2. A level outside the
// table, or no data at all, gives 0; index is not checked, so pass one of the INDEX constants.
int SplRoom16Collection::levelCount(int level, int index) const {
    auto vo = data();
    const auto& levels = vo ? vo->levelsMasterData() : std::vector<std::array<int, 4>>{};
    if (level < 1 || static_cast<std::size_t>(level) > levels.size()) return 0;
    return levels[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(index)];
}

// This and the three lookups below search the art by name at each call and give null when the art
// or the child is missing, so callers test the result.
DisplayObjectPtr SplRoom16Collection::ghost() const {
    return _display ? _display->getChildByName("ghost") : nullptr;
}

DisplayObjectPtr SplRoom16Collection::pathPoint(int n) const {
    return _display ? _display->getChildByName("path_" + std::to_string(n)) : nullptr;
}

DisplayObjectPtr SplRoom16Collection::pumpkin(int level) const {
    return _display ? _display->getChildByName("pumpkin_" + std::to_string(level)) : nullptr;
}

DisplayObjectPtr SplRoom16Collection::reward(int level) const {
    return _display ? _display->getChildByName("reward_" + std::to_string(level)) : nullptr;
}

bool SplRoom16Collection::closeEnabled() const {
    auto close = part<SimpleButton>(_display, "closeBtn");
    return close && close->mouseEnabled();
}

// True while steps may still run: not cleaned up, and the popup not yet closing.
bool SplRoom16Collection::alive() const {
    return *_alive && !isCleaned() && _status < STATUS_CLOSING;
}

// Tweens stay in the list after they end; cleanUp is what empties it.
void SplRoom16Collection::keep(platform::tween::TweenPtr tween) {
    _tweens.push_back(std::move(tween));
}

void SplRoom16Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    // A source set before init is kept. The engine sits behind a shared pointer so that copies of
    // the function go on with one sequence instead of each repeating it.
    if (!_random) {
        auto engine = std::make_shared<std::mt19937>(std::random_device{}());
        _random = [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    setText(part<TextField>(_display, "titileTxt"), msg("323") + " " + msg("281"));
    setText(part<TextField>(_display, "DescTxt"), msg("324"));
    auto claim = part<SimpleButton>(_display, "claimBtn");
    if (claim) claim->setVisible(false);
    auto share = part<MovieClip>(_display, "shareCheck");
    registerShareCheck(share);
    setText(part<TextField>(share, "shareRewardTxt"), msg("249"));

    const int maxLevel = std::max(1, vo->maxLevel());
    _level = std::clamp(vo->level(), 1, maxLevel);
    const Value added =
        vo->recentlyAddedItems.isObject() ? vo->recentlyAddedItems.get(BasketRoomRules::GEM_ITEM) : Value();
    const int fresh = added.isNumber() ? std::max(0, added.toInt()) : 0;
    _required = levelCount(_level, INDEX_REQUIRED_COUNT);
    _maxRequired = levelCount(maxLevel, INDEX_REQUIRED_COUNT);
    // The user's count already includes the fresh gems, so they are taken off to find the old
    // position: a count of 12 with 3 fresh ones starts the ghost at path_9.
    _start = std::clamp(levelCount(_level, INDEX_USER_COUNT) - fresh, 0, _maxRequired);
    if (auto figure = ghost(); figure && pathPoint(_start)) {
        figure->setX(pathPoint(_start)->x());
        figure->setY(pathPoint(_start)->y());
    }
    const bool allClaimed = _level == maxLevel && vo->claimed();
    for (int i = 1; i <= maxLevel; ++i) {
        auto prize = part<DisplayObjectContainer>(_display, "reward_" + std::to_string(i));
        setText(part<TextField>(prize, "txt"), std::to_string(levelCount(i, INDEX_REWARD_COUNT)));
        // Levels below the current one lose their pumpkin and reward; once the last level is
        // claimed all of them are hidden.
        for (const auto& piece : {pumpkin(i), std::static_pointer_cast<DisplayObject>(prize)})
            if (piece) piece->setVisible(i >= _level && !allClaimed);
    }
    // Points up to and including the ghost's own count as walked and are hidden.
    for (int n = 0; n <= _start; ++n)
        if (auto point = pathPoint(n)) point->setVisible(false);
    // The gems go no further than the path's last point: none move when the ghost stands on it.
    _count = std::min(fresh, _maxRequired - _start);
    // With a count of 22, 5 fresh gems and a path of 20, the start is 17 and 3 gems move.
    if (fresh > 0 && _count > 0 && _level <= maxLevel && !vo->claimed()) {
        if (auto close = part<SimpleButton>(_display, "closeBtn"))
            core::UIUtils::enableDisplay(close, false, 0, 0, 0, 0);
        // The callback holds the flag weakly and tests it before using this, since the popup may
        // be gone when the delay is over.
        std::weak_ptr<bool> alive = _alive;
        keep(platform::tween::TweenEngine::shared().delayedCall(START_DELAY, [this, alive] {
            if (auto flag = alive.lock(); flag && *flag && this->alive()) flyGem(1);
        }));
    } else {
        _count = 0;
        // With no fresh gems there is no walk to announce a finished level, so it is shown at
        // once.
        if (fresh == 0 && vo->completed() && !vo->claimed()) showCollectionComplete();
    }
    registerResetBtn(claim);
}

// Flies gem k, counted from 1, to the point k steps past the start. The landing calls flyGem with
// k + 1, and the call past the last gem starts the walk.
void SplRoom16Collection::flyGem(int k) {
    if (k > _count) {
        walk(1);
        return;
    }
    auto it = data() ? data()->loadedClasses.get("gems") : Value();
    auto cls = it.native<platform::art::ArtClass>();
    auto gem = cls ? std::dynamic_pointer_cast<MovieClip>(cls->create()) : nullptr;
    auto point = pathPoint(_start + k);
    // Missing art or a missing point ends the flights early but still starts the walk, which also
    // turns the close button on again.
    if (!gem || !point) {
        log("ERROR - no gem art or path point", _start + k);
        walk(1);
        return;
    }
    const double s = layoutScale();
    // Picks frame 1, 2 or 3: a random 0.5 gives 1.5, cut to 1, plus 1 is frame 2. The source must
    // stay below 1, or frame 4 would be asked for.
    gem->gotoAndStop(static_cast<int>(_random() * 3) + 1);
    gem->setMouseEnabled(false);
    gem->setX(GEM_FROM_X * s);
    gem->setY(GEM_FROM_Y * s);
    gem->setWidth(GEM_FROM_W * s);
    gem->setHeight(GEM_FROM_H * s);
    gem->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5)});
    _display->addChild(gem);
    // The list keeps flight order, so walk finds the gem of step k at k - 1.
    _gems.push_back(gem);
    std::weak_ptr<bool> alive = _alive;
    Value vars = Value::object();
    vars.set("x", point->x() + GEM_DX * s);
    vars.set("y", point->y() + GEM_DY * s);
    vars.set("width", GEM_SIZE * s);
    vars.set("height", GEM_SIZE * s);
    vars.set("onComplete", Value::function([this, alive, gem, k] {
                 auto flag = alive.lock();
                 if (!flag || !*flag || !this->alive()) return;
                 gem->setFilters({});
                 flyGem(k + 1);
             }));
    keep(platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(gem), STEP_TIME, vars));
}

// Moves the ghost to the point of step k and, on arrival, goes on with k + 1. Past the last step,
// or without a ghost or a point, the chain ends here.
void SplRoom16Collection::walk(int k) {
    auto figure = ghost();
    auto point = pathPoint(_start + k);
    if (k > _count || !figure || !point) {
        // The chain's one way out: the button turned off in init comes back here.
        if (auto close = part<SimpleButton>(_display, "closeBtn")) core::UIUtils::enableDisplay(close, true);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    Value vars = Value::object();
    vars.set("x", point->x());
    vars.set("y", point->y());
    vars.set("onComplete", Value::function([this, alive, k] {
                 auto flag = alive.lock();
                 if (!flag || !*flag || !this->alive()) return;
                 _walked = k;
                 // There may be fewer gems than steps when the flights ended early, hence the
                 // bound.
                 if (static_cast<std::size_t>(k - 1) < _gems.size())
                     core::UIUtils::removeChild(_gems[static_cast<std::size_t>(k - 1)]);
                 if (auto reached = pathPoint(_start + k)) reached->setVisible(false);
                 // The level completes on the exact point, not at the end of the walk: from 9 with
                 // 3 gems and a goal of 11, step 2 completes it and step 3 still goes to point 12.
                 if (_start + k == _required) {
                     for (const auto& piece : {pumpkin(_level), reward(_level)})
                         if (piece) piece->setVisible(false);
                     showCollectionComplete();
                 }
                 walk(k + 1);
             }));
    keep(platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(figure), STEP_TIME, vars));
}

void SplRoom16Collection::cleanUp() {
    core::Guard::logged([&] {
        *_alive = false;
        // The flag is already down here, so a step that still got through would return without
        // doing anything.
        for (auto& tween : _tweens)
            if (tween) tween->kill();
        _tweens.clear();
        _gems.clear();
    });
    PopupCollection::cleanUp();
}

}  // namespace bingo
