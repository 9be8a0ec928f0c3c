/*
 * Fills the room's collection popup: one treasure box per level, each with its count, picture,
 * tick and reward button. The init method reads the newly won pounds first, because showBox writes
 * the current box without them; glowNewPounds then pulses the picture and counter and puts the
 * full count in. Counts and rewards come from the level table through row, with boxes numbered
 * from 1. Running tweens and click listeners are kept so that cleanUp can end them.
 */
#include "bingo/roomextensions/special/rm_08/SplRoom08Collection.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom08Collection, "com.torvik.bingo.roomextensions.special.rm_08::SplRoom08Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

Value to(std::initializer_list<std::pair<const char*, double>> values) {
    Value vars = Value::object();
    for (const auto& [key, value] : values)
        vars.set(key, value);
    return vars;
}

// Rounded to a whole number, so 2.4 gives 2; it sizes the glow and blur filters only.
double layoutScale() {
    return std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
}

}  // namespace

// Box 1 reads the first row of the table. A box outside the table, or no data, gives 0; the column
// is not checked and must be one of the four, 0 to 3.
int SplRoom08Collection::row(int box, int column) const {
    auto vo = data();
    const auto& levels = vo ? vo->levelsMasterData() : std::vector<std::array<int, 4>>{};
    if (box < 1 || static_cast<std::size_t>(box) > levels.size()) return 0;
    return levels[static_cast<std::size_t>(box - 1)][static_cast<std::size_t>(column)];
}

std::string SplRoom08Collection::countText(int box) const {
    auto counter = part<DisplayObjectContainer>(_display, "count" + std::to_string(box));
    auto field = part<TextField>(counter, "count");
    return field ? field->text() : std::string();
}

// A box with 5 of 20 reads "5/20", followed by the text of message 248.
void SplRoom08Collection::writeCount(int box, int count) {
    auto counter = part<DisplayObjectContainer>(_display, "count" + std::to_string(box));
    setText(part<TextField>(counter, "count"),
            std::to_string(count) + "/" + std::to_string(row(box, INDEX_REQUIRED_COUNT)) + msg("248"));
}

void SplRoom08Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    // A popup already closing is not filled again.
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    setText(part<TextField>(_display, "titleTxt"), msg("240"));
    setText(part<TextField>(_display, "infoTxt"), msg("241"));
    registerShareCheck(part<MovieClip>(_display, "shareCheck"));
    const Value added = vo->recentlyAddedItems.get("1");
    // The value may come as a number or as text; a missing or negative one counts as no new
    // pounds, and then nothing glows.
    _newPounds = added.isNumber() || added.isString() ? std::max(0, added.toInt()) : 0;
    for (int box = 1; box <= BOXES; ++box)
        showBox(box);
    // Must follow the loop, which has written the old count that the glow replaces.
    if (_newPounds > 0) glowNewPounds();
    registerResetBtn(
        part<SimpleButton>(_display, "levelReward" + std::to_string(std::clamp(vo->maxLevel(), 1, BOXES))));
}

void SplRoom08Collection::showBox(int box) {
    auto vo = data();
    const std::string n = std::to_string(box);
    // Box 1 takes message 242, box 2 takes 243, and so on.
    setText(part<TextField>(_display, "treasureBoxTxt_" + n), msg("24" + std::to_string(box + 1)));
    auto button = part<SimpleButton>(_display, "levelReward" + n);
    if (button) core::ButtonTexts::setBtnText(*button, std::to_string(row(box, INDEX_REWARD_COUNT)) + "  " + msg("10"));
    auto picture = part<MovieClip>(_display, "mc" + n);
    auto tick = _display->getChildByName("tick" + n);
    const int level = vo->level();
    const int user = row(box, INDEX_USER_COUNT);
    const int required = row(box, INDEX_REQUIRED_COUNT);
    bool claimable = false;
    bool ticked = false;
    // A box below the current level is finished, so it shows the required count as reached,
    // whatever the user's own count says.
    if (box < level) {
        if (picture) picture->gotoAndStop(2);
        ticked = true;
        writeCount(box, required);
    } else if (box > level) {
        if (picture) picture->gotoAndStop(1);
        writeCount(box, user);
    } else {
        // Starts from the count before this win: 12 pounds with 5 of them new shows 7 until the
        // count-up writes 12.
        writeCount(box, user - _newPounds);
        if (picture) picture->gotoAndStop(user > 0 ? 2 : 1);
        claimable = vo->completed() && !vo->claimed();
        // The current box is also ticked once the last level is completed and claimed, when there
        // is no higher level to move on to.
        ticked = claimable || (level >= vo->maxLevel() && vo->claimed() && vo->completed());
    }
    if (tick) tick->setVisible(ticked);
    if (!button) return;
    if (claimable) {
        core::UIUtils::enableDisplay(button, true);
        // The listener captures this, so its id is kept for cleanUp to remove.
        _rewardListeners.emplace_back(
            button, button->addEventListener(MouseEvent::CLICK,
                                             [this](platform::events::Event& e) { rewardClickListener(e); }));
    } else {
        core::UIUtils::enableDisplay(button, false);
    }
}

// Pulses two layers of the current box's picture and then counts the new pounds in. Each part is
// guarded by itself, so that a failing effect does not keep the count from being written.
void SplRoom08Collection::glowNewPounds() {
    const int box = data()->level();
    const double s = layoutScale();
    auto counter = part<DisplayObjectContainer>(_display, "count" + std::to_string(box));
    core::Guard::logged([&] {
        if (counter) counter->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5)});
    });
    auto picture = part<DisplayObjectContainer>(_display, "mc" + std::to_string(box));
    std::weak_ptr<bool> alive = _alive;
    const auto pulse = [this](const DisplayObjectPtr& target, double blur, const platform::Callback& done) {
        target->setFilters({std::make_shared<BlurFilter>(blur, blur)});
        auto chain = std::make_shared<core::Tweener>(target, done);
        // Six fades of PULSE_STEP each; the layer ends at 0.75, not at full strength.
        for (double alpha : {1.0, 0.25, 1.0, 0.25, 1.0, 0.75})
            chain->push(PULSE_STEP, to({{"alpha", alpha}}));
        chain->start();
        _tweeners.push_back(chain);
    };
    core::Guard::logged([&] {
        if (auto blurred = part<DisplayObjectContainer>(picture, "blurredMC")) pulse(blurred, 12 * s, {});
    });
    // Swells the counter for 0.5 seconds, writes the full count at its largest and shrinks it back
    // in 0.25. _countedUp turns true only when the whole chain has ended.
    auto countUp = platform::Callback([this, alive, counter, box] {
        auto flag = alive.lock();
        if (!flag || !*flag || isCleaned() || !counter) return;
        auto swell = std::make_shared<core::Tweener>(counter, platform::Callback([this, alive] {
                                                         if (auto f = alive.lock(); f && *f) _countedUp = true;
                                                     }));
        Value grow = to({{"scaleX", 1.25}, {"scaleY", 1.25}});
        grow.set("onComplete", Value::function([this, alive, box] {
                     auto f = alive.lock();
                     if (f && *f && !isCleaned()) writeCount(box, row(box, INDEX_USER_COUNT));
                 }));
        swell->push(0.5, grow);
        swell->push(0.25, to({{"scaleX", 1}, {"scaleY", 1}}));
        swell->start();
        _tweeners.push_back(swell);
    });
    const bool ran = core::Guard::logged([&] {
        auto glowing = part<DisplayObjectContainer>(picture, "glowingMC");
        if (glowing)
            pulse(glowing, 32 * s, countUp);
        else
            countUp.call();
    });
    // If the glow failed, its end would never call the count-up, so it is called here.
    if (!ran) countUp.call();
}

// The flag goes down first, so that no tween callback writes to the popup while it is taken apart.
void SplRoom08Collection::cleanUp() {
    *_alive = false;
    for (auto& chain : _tweeners)
        if (chain) chain->cleanUp();
    _tweeners.clear();
    for (auto& [button, id] : _rewardListeners)
        if (auto b = button.lock()) b->removeEventListener(id);
    _rewardListeners.clear();
    PopupCollection::cleanUp();
}

}  // namespace bingo
