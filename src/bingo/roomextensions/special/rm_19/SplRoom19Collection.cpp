/*
 * Fills the pearl collection popup from its data object: one shell per level, open up to the
 * current level and closed beyond it, with the pearls as slots inside the open shell. init first
 * shows the count from before the latest pearls, then a delayed flyIn brings the new ones to their
 * slots and raises the counter. Tweens and the claim listener are kept in _work, which cleanUp
 * ends, and the delayed callbacks check its alive flag first.
 */
#include "bingo/roomextensions/special/rm_19/SplRoom19Collection.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom19Collection, "com.torvik.bingo.roomextensions.special.rm_19::SplRoom19Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Where the counter stands beside each level's shell.
constexpr double COUNTER_PLACES[3][2] = {{236.95, 475.35}, {520.9, 222.05}, {803.9, 479.15}};
constexpr double FLY_FROM_X = 218.6, FLY_FROM_Y = 124.75, FLY_W = 100, FLY_H = 96;

// The popup is laid out at a whole-number scale: 1.3 counts as 1 and 1.5 as 2.
double layoutScale() {
    return std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
}

std::shared_ptr<DisplayObjectContainer> asContainer(const DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(o);
}

std::string fraction(int count, int target) {
    return std::to_string(count) + "/" + std::to_string(target);
}

}  // namespace

// Levels count from 1 while the table counts from 0. No data or an unknown level reads as 0, but
// column is not checked and must be 0 to 3.
int SplRoom19Collection::level(int row, int column) const {
    auto vo = data();
    const auto& levels = vo ? vo->levelsMasterData() : std::vector<std::array<int, 4>>{};
    if (row < 1 || static_cast<std::size_t>(row) > levels.size()) return 0;
    return levels[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
}

DisplayObjectPtr SplRoom19Collection::shell(int n, bool opened) const {
    return _display ? _display->getChildByName((opened ? "shellOpened_" : "shellClosed_") + std::to_string(n))
                    : nullptr;
}

DisplayObjectPtr SplRoom19Collection::slot(int n, int pearl) const {
    auto open = asContainer(shell(n, true));
    return open ? open->getChildByName("pearl_" + std::to_string(pearl)) : nullptr;
}

std::shared_ptr<SimpleButton> SplRoom19Collection::claimButton(int n) const {
    return part<SimpleButton>(_display, "claimBtn_" + std::to_string(n));
}

std::string SplRoom19Collection::counterText() const {
    auto counter = part<DisplayObjectContainer>(_display, "counter");
    auto field = part<TextField>(counter, "count");
    return field ? field->text() : std::string();
}

Point SplRoom19Collection::counterPlace() const {
    auto counter = part<DisplayObjectContainer>(_display, "counter");
    return counter ? Point{counter->x(), counter->y()} : Point{};
}

void SplRoom19Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    // Data that arrives while the popup is closing is ignored.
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
    setText(part<TextField>(_display, "titleTxt"), msg("340") + " " + msg("281"));

    // Clamped because current - 1 indexes COUNTER_PLACES below.
    const int current = std::clamp(vo->level(), 1, LEVELS);
    _new = vo->recentlyAddedItems.isObject() ? std::max(0, vo->recentlyAddedItems.get("1").toInt()) : 0;
    _target = level(current, INDEX_REQUIRED_COUNT);
    // The user's count already includes the new pearls: 7 with 2 new gives 5 shown at first, so
    // with a target of 6 the counter opens at 5/6.
    _shown = std::max(0, level(current, INDEX_USER_COUNT) - _new);
    const double s = layoutScale();
    if (auto counter = part<DisplayObjectContainer>(_display, "counter")) {
        counter->setX(COUNTER_PLACES[current - 1][0] * s);
        counter->setY(COUNTER_PLACES[current - 1][1] * s);
        setText(part<TextField>(counter, "count"), fraction(std::min(_target, _shown), _target));
    }
    for (int n = 1; n <= std::min(vo->maxLevel(), LEVELS); ++n) {
        // Each button starts hidden and disabled; the current level's is brought back further
        // down.
        if (auto claim = claimButton(n)) {
            core::ButtonTexts::setBtnText(*claim, std::to_string(level(n, INDEX_REWARD_COUNT)) + " " + msg("10"));
            core::UIUtils::enableDisplay(claim, false);
            claim->setVisible(false);
        }
        if (auto closed = shell(n, false)) closed->setVisible(n > current);
        if (auto opened = shell(n, true)) opened->setVisible(n <= current);
    }
    // Earlier levels' shells are full; the current one shows the pearls from before the round.
    for (int n = 1; n <= LEVELS; ++n)
        for (int j = 1;; ++j) {
            // The first missing slot ends the shell, so slots must be numbered from 1 without
            // gaps.
            auto place = slot(n, j);
            if (!place) break;
            place->setVisible(n < current || (n == current && j <= _shown));
        }
    // The current level's button shows in either case, but takes clicks only when the level is
    // completed and not yet claimed.
    if (auto claim = claimButton(current)) {
        claim->setVisible(true);
        if (vo->completed() && !vo->claimed()) {
            core::UIUtils::enableDisplay(claim, true);
            _work.listeners.emplace_back(
                claim, claim->addEventListener(MouseEvent::CLICK,
                                               [this](platform::events::Event& e) { rewardClickListener(e); }));
        }
    }
    registerResetBtn(claimButton(std::clamp(vo->maxLevel(), 1, LEVELS)));
    if (_new > 0) {
        // The delayed call may come after the popup has been cleaned up, so it tests the flag
        // before touching the popup.
        std::weak_ptr<bool> alive = _work.alive;
        _work.tweens.push_back(platform::tween::TweenEngine::shared().delayedCall(FLY_DELAY, [this, alive] {
            if (auto flag = alive.lock(); flag && *flag && !isCleaned()) flyIn();
        }));
    }
}

// The slot's own pearl makes the flight: its resting place and size are read first, then it is
// moved to the start and tweened back. Another order would lose the place to return to.
void SplRoom19Collection::flyIn() {
    auto vo = data();
    if (!vo) return;
    const int current = std::clamp(vo->level(), 1, LEVELS);
    const double s = layoutScale();
    const auto glow = std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5);
    std::weak_ptr<bool> alive = _work.alive;
    // The flights all last FLY_TIME, so each landing writes the same final total. From 5 with 2
    // new and a target of 6 this is 6: the pearl for slot 6 flies, and the count of 7 ends the
    // loop.
    const int landedCount = std::min(_target, _shown + _new);
    for (int k = 1; k <= _new; ++k) {
        const int count = _shown + k;
        if (count > _target) break;
        auto place = slot(current, count);
        if (!place) continue;
        const double x = place->x(), y = place->y(), w = place->width(), h = place->height();
        place->setFilters({glow});
        place->setX(FLY_FROM_X * s);
        place->setY(FLY_FROM_Y * s);
        place->setWidth(FLY_W * s);
        place->setHeight(FLY_H * s);
        place->setVisible(true);
        ++_flying;
        Value vars = Value::object();
        vars.set("x", x);
        vars.set("y", y);
        vars.set("width", w);
        vars.set("height", h);
        vars.set("onComplete", Value::function([this, alive, landedCount] {
                     auto flag = alive.lock();
                     if (!flag || !*flag || isCleaned()) return;
                     --_flying;
                     auto counter = part<DisplayObjectContainer>(_display, "counter");
                     setText(part<TextField>(counter, "count"), fraction(landedCount, _target));
                 }));
        _work.tweens.push_back(
            platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(place), FLY_TIME, vars));
    }
}

void SplRoom19Collection::cleanUp() {
    // Tweens and listeners end before the base cleans up the popup they act on.
    core::Guard::logged([&] { _work.end(); });
    PopupCollection::cleanUp();
}

}  // namespace bingo
