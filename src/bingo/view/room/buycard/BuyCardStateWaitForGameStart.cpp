/*
 * Shows what the player sees between buying cards and the start of the round: a picture of the
 * cards bought with either a fading tip or an animated display of the room's patterns. showText
 * switches between those two, and startAnimation builds the pattern widget in place of its art.
 * The widget is held here so that cleanUp can stop it before the base class is torn down.
 */
#include "bingo/view/room/buycard/BuyCardStateWaitForGameStart.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/pattern/PatternAnimation.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

using namespace platform::display;
using platform::Value;

void BuyCardStateWaitForGameStart::init(const std::shared_ptr<core::AssetsClassPool>& pool,
                                        const std::shared_ptr<core::LocaleXML>& locale) {
    BuyCardViewState::init(pool, locale);
    setDisplay(pool, AssetsKeys::ROOM_BUY_CARD_STATE_2);
    setTip("");
}

// Fades the old tip to 0.2, swaps the text at that low point and fades back to 1, so the change
// takes two tweens of 0.4 each.
void BuyCardStateWaitForGameStart::setTip(const std::string& text) {
    auto field = std::dynamic_pointer_cast<TextField>(part("tipsTxt"));
    if (!field) return;
    Value out = Value::object();
    out.set("alpha", 0.2);
    // Both tweens can outlast the state, so the callback holds the field weakly and gives up once
    // it is gone.
    std::weak_ptr<TextField> weak = field;
    out.set("onComplete", Value::function(platform::Callback([weak, text] {
                auto tips = weak.lock();
                if (!tips) return;
                tips->setText(text);
                Value in = Value::object();
                in.set("alpha", 1);
                platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(tips), 0.4, in);
            })));
    // The swap depends on the tween's completion; when no tween is returned, the text is set at
    // once instead.
    if (!platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(field), 0.4, out))
        field->setText(text);
}

void BuyCardStateWaitForGameStart::setCardCount(int count) {
    _selectedCards = count;
    // The clip's frame number is the card count, so 3 cards show frame 3. The count is stored even
    // when the art has no such clip.
    if (auto cards = std::dynamic_pointer_cast<MovieClip>(part("cardMc"))) cards->gotoAndStop(count);
}

// Tip and pattern tutorial exclude each other: true shows the tip and hides both tutorial parts,
// false does the reverse.
void BuyCardStateWaitForGameStart::showText(bool show) {
    if (auto tips = part("tipsTxt")) tips->setVisible(show);
    for (const char* name : {"patternTutorial", "patternTutorialTxt"})
        if (auto p = part(name)) p->setVisible(!show);
}

void BuyCardStateWaitForGameStart::startAnimation(const std::shared_ptr<RoomModel>& roomModel) {
    // Once made, the widget stands under the art's name: a second start finds it and makes none.
    auto art = part("patternTutorial");
    if (!art || !roomModel || art == _patterns) return;
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    // The layout numbers are given at scale 1 and multiplied here; at an overall scale of 2 they
    // become 20, 13, 15.2, 47.5 and 48. A room without patterns gets an empty list.
    _patterns = PatternAnimation::over(art, {10 * s, 6.5 * s, 7.6 * s, 23.75 * s, 24 * s},
                                       roomModel->patterns() ? roomModel->patterns()->cellsList()
                                                             : std::vector<std::vector<int>>{},
                                       PatternAnimation::PERIOD, roomModel->rowCount(), 0x720094);
    if (auto field = std::dynamic_pointer_cast<TextField>(part("patternTutorialTxt")))
        field->setText(PATTERN_TUTORIAL_TEXT);
}

void BuyCardStateWaitForGameStart::cleanUp() {
    // The patterns' cycle stops with the state.
    if (_patterns) _patterns->cleanUp();
    _patterns.reset();
    BuyCardViewState::cleanUp();
}

}  // namespace bingo
