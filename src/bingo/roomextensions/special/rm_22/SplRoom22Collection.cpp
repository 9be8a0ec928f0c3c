/*
 * Lays out the collection level by level and flies in the gifts won since it was last shown. init
 * splits the current level's count into gifts already in place and new ones, draws past, current
 * and later levels differently, and schedules flyIn if there is anything new. flyIn depends on the
 * level and counts that init stored. The listener and tweens made here are kept in _work, which
 * cleanUp ends before the base class cleans up.
 */
#include "bingo/roomextensions/special/rm_22/SplRoom22Collection.h"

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
#include "rules/special/LightsRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom22Collection, "com.torvik.bingo.roomextensions.special.rm_22::SplRoom22Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Rounded to a whole number, so 1.4 gives 1 and 1.6 gives 2; the glow and the flight's starting
// point share it.
double layoutScale() {
    return std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
}

std::string fraction(int count, int total) {
    return std::to_string(count) + "/" + std::to_string(total);
}

}  // namespace

// Levels count from 1, so level 1 reads row 0. A level out of range gives 0, but index is not
// checked and must be from 0 to 3.
int SplRoom22Collection::levelCount(int level, int index) const {
    auto vo = data();
    const auto& levels = vo ? vo->levelsMasterData() : std::vector<std::array<int, 4>>{};
    if (level < 1 || static_cast<std::size_t>(level) > levels.size()) return 0;
    return levels[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(index)];
}

std::shared_ptr<SimpleButton> SplRoom22Collection::claimButton(int level) const {
    return part<SimpleButton>(_display, "claimBtn_" + std::to_string(level));
}

std::shared_ptr<DisplayObjectContainer> SplRoom22Collection::giftContainer(int level) const {
    return part<DisplayObjectContainer>(_display, "giftContainer_" + std::to_string(level));
}

DisplayObjectPtr SplRoom22Collection::gift(int level, int j) const {
    auto shelf = giftContainer(level);
    return shelf ? shelf->getChildByName("gift_" + std::to_string(j)) : nullptr;
}

std::string SplRoom22Collection::counterText(int level) const {
    auto field = part<TextField>(_display, "counter_" + std::to_string(level));
    return field ? field->text() : std::string();
}

void SplRoom22Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    // A popup that is already closing is not built again.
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
    setText(part<TextField>(_display, "titleTxt"), msg("344") + " " + msg("281"));
    setText(part<TextField>(_display, "descTxt"), msg("345"));

    // std::clamp needs an upper bound no lower than its lower one, hence the floor of 1. A level
    // past the last is shown as the last.
    const int maxLevel = std::max(1, vo->maxLevel());
    _current = std::clamp(vo->level(), 1, maxLevel);
    const Value added =
        vo->recentlyAddedItems.isObject() ? vo->recentlyAddedItems.get(LightsRoomRules::GIFT_ITEM) : Value();
    _new = added.isNumber() ? std::max(0, added.toInt()) : 0;
    _total = levelCount(_current, INDEX_REQUIRED_COUNT);
    // The new gifts are taken off the user's count so that they can fly in. With 5 owned, 2 of
    // them new, and 6 required, 3 show at first and gifts 4 and 5 fly. With 9 owned and 2 new, the
    // cap gives 6 at once and none fly.
    _shown = std::min(std::max(0, levelCount(_current, INDEX_USER_COUNT) - _new), _total);
    for (int i = 1; i <= maxLevel; ++i) {
        const int required = levelCount(i, INDEX_REQUIRED_COUNT);
        if (auto claim = claimButton(i)) {
            // Each claim button starts disabled; only the current level's can be enabled, after
            // the loop.
            core::UIUtils::enableDisplay(claim, false);
            core::ButtonTexts::setBtnText(*claim, std::to_string(levelCount(i, INDEX_REWARD_COUNT)) + " " + msg("10"));
        }
        auto counter = part<TextField>(_display, "counter_" + std::to_string(i));
        auto shelf = giftContainer(i);
        // A past level reads as full whatever count the data holds for the user.
        if (i < _current) {
            setText(counter, fraction(required, required));
            if (shelf) shelf->setVisible(true);
        } else if (i > _current) {
            setText(counter, fraction(levelCount(i, INDEX_USER_COUNT), required));
            if (shelf) shelf->setVisible(false);
        } else {
            setText(counter, fraction(_shown, _total));
            if (shelf) shelf->setVisible(true);
            for (int j = 1; j <= required; ++j)
                if (auto picture = gift(i, j)) picture->setVisible(j <= _shown);
        }
    }
    // The claim opens only for a completed level whose reward has not been claimed.
    if (auto claim = claimButton(_current); claim && vo->completed() && !vo->claimed()) {
        core::UIUtils::enableDisplay(claim, true);
        _work.listeners.emplace_back(
            claim,
            claim->addEventListener(MouseEvent::CLICK, [this](platform::events::Event& e) { rewardClickListener(e); }));
    }
    // The last level's claim button is also the reset button.
    registerResetBtn(claimButton(maxLevel));
    if (_new > 0) {
        std::weak_ptr<bool> alive = _work.alive;
        _work.tweens.push_back(platform::tween::TweenEngine::shared().delayedCall(FLY_DELAY, [this, alive] {
            // The delay may outlast the popup, so both the flag and the cleaned state are tested
            // before the display is touched.
            if (auto flag = alive.lock(); flag && *flag && !isCleaned()) flyIn();
        }));
    }
}

void SplRoom22Collection::flyIn() {
    const double s = layoutScale();
    const auto glow = std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5);
    std::weak_ptr<bool> alive = _work.alive;
    const int landed = std::min(_total, _shown + _new);
    const int level = _current;
    for (int count = _shown + 1; count <= landed; ++count) {
        auto picture = gift(level, count);
        if (!picture) continue;
        // The picture's place in the art is where it must land, so it is read before the picture
        // is moved to the start.
        const double x = picture->x(), y = picture->y();
        picture->setFilters({glow});
        picture->setX(FLY_FROM_X * s);
        picture->setY(FLY_FROM_Y * s);
        picture->setVisible(true);
        ++_flying;
        Value vars = Value::object();
        vars.set("x", x);
        vars.set("y", y);
        // Every flight writes the same final count, so the first gift to land takes the counter
        // from 3/6 straight to 5/6 in the example above. The level and the count are captured by
        // value.
        vars.set("onComplete", Value::function([this, alive, landed, level] {
                     auto flag = alive.lock();
                     if (!flag || !*flag || isCleaned()) return;
                     --_flying;
                     setText(part<TextField>(_display, "counter_" + std::to_string(level)), fraction(landed, _total));
                 }));
        _work.tweens.push_back(platform::tween::TweenEngine::shared().to(
            platform::tween::DisplayTweenTarget::of(picture), FLY_TIME, vars));
    }
}

void SplRoom22Collection::cleanUp() {
    core::Guard::logged([&] { _work.end(); });
    PopupCollection::cleanUp();
}

}  // namespace bingo
