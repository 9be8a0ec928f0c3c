/*
 * Shows the single carnival card, sends its bingo claim as a context event and ends the game with
 * a summary panel. The panel fades in, then countUp runs one tween per field, each completion
 * starting the next, until the continue button is enabled. The tweens are kept in one list so that
 * clean-up can stop whatever is still running.
 */
#include "bingo/roomextensions/carnival/generic/CarnivalCardView.h"

#include <cmath>

#include "bingo/events/BingoGameEvent.h"
#include "bingo/vo/room/VOPlayGameSound.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/UIUtils.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/ValueTweenTarget.h"

BINGO_REGISTER_CLASS(bingo::CarnivalCardView, "com.torvik.bingo.roomextensions.carnival.generic::CarnivalCardView")

namespace bingo {

using namespace platform::display;
using platform::Value;
using platform::tween::DisplayTweenTarget;
using platform::tween::TweenEngine;

namespace {

constexpr const char* kCountSound = "7";

}  // namespace

void CarnivalCardView::preDaubCell(int position, bool) {
    // A position without a cell is ignored, and the booster flag makes no difference to the mark.
    if (auto cell = getCellByPos(position)) cell->daub(CellView::DAUB_TYPE_CALLED);
}

void CarnivalCardView::addBingoAnim() {
    playBingoAnim(nsViewSetterKey(), 1);
    postBingoAction(nsViewSetterKey(), 1);
}

void CarnivalCardView::callAutoBingo() {
    // The event carries the card's id, which tells the listener which card claims.
    dispatchContextEvent(std::make_shared<core::GameEvent>(VALIDATE_BINGO, Value(id())));
}

void CarnivalCardView::setText(const DisplayObjectPtr& field, const std::string& text) {
    // Anything that is not a text field, null included, is left alone.
    if (auto tf = std::dynamic_pointer_cast<TextField>(field)) tf->setText(text);
}

void CarnivalCardView::addGameSummary(const DisplayObjectPtr& panel, const std::vector<std::string>& fields,
                                      const std::vector<int>& values) {
    if (!panel) return;
    _summary = panel;
    _fields = fields;
    _values = values;
    _summaryDone = false;
    // The card stops taking taps for the whole count; the panel covers the cells.
    setEnabled(false);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(panel);
    if (auto button = art ? art->getChildByName("continueBtn") : nullptr) core::UIUtils::enableDisplay(button, false);
    // Zeros are written before the fade, so the panel never appears with the artwork's placeholder
    // text.
    for (const auto& name : fields)
        if (auto field = art ? art->getChildByName(name) : nullptr) setText(field, "0");
    panel->setAlpha(0);
    addChild(panel);
    // With a win animation on show, it dims to 0.2 in 0.4 seconds while the panel takes 0.5, so
    // the dimming is over before the completion handler removes the animation. Without one the
    // panel needs only 0.3.
    const bool overAnim = winAnim() != nullptr;
    if (overAnim) {
        Value dim = Value::object();
        dim.set("alpha", 0.2);
        _tweens.push_back(TweenEngine::shared().to(DisplayTweenTarget::of(winAnim()), 0.4, dim));
    }
    std::weak_ptr<bool> alive = _alive;
    Value in = Value::object();
    in.set("alpha", 1);
    in.set("onComplete", Value::function(platform::Callback([this, alive] {
               if (!alive.lock()) return;
               cleanWinAnim();
               setEnabled(false);
               playVoice(VOPlayGameSound::GAME_END_ROUNDOVER);
               countUp(0);
           })));
    _tweens.push_back(TweenEngine::shared().to(DisplayTweenTarget::of(panel), overAnim ? 0.5 : 0.3, in));
}

void CarnivalCardView::countUp(std::size_t index) {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_summary);
    if (!art) return;
    // Past the last field the count is over. An empty field list gets here on the first call, so
    // the button is usable right after the fade.
    if (index >= _fields.size()) {
        if (auto button = art->getChildByName("continueBtn")) {
            core::UIUtils::enableDisplay(button, true);
            // Only the continue button answers: the finished card's cells stay off.
            setEnabled(true);
            // Enabling the card above is needed for the button to get taps, so the cells have to
            // be switched off after it, one by one.
            for (const auto& column : cells(nsViewSetterKey()))
                for (const auto& cell : column)
                    cell->setEnabled(false);
            if (auto bg = art->getChildByName("bg")) bg->setMouseEnabled(false);
        }
        _summaryDone = true;
        return;
    }
    // A field without a matching value counts as zero.
    const int value = index < _values.size() ? _values[index] : 0;
    // Zero values and the last field stay silent: for 5, 0, 9 the sound plays only with the 5.
    if (value > 0 && index + 1 < _fields.size())
        dispatchContextEvent(std::make_shared<core::SoundPlayEvent>(kCountSound));
    auto field = art->getChildByName(_fields[index]);
    // The tween changes "n" in this object and onUpdate reads it back, rounded, into the field.
    Value counter = Value::object();
    counter.set("n", 0);
    Value vars = Value::object();
    vars.set("n", value);
    std::weak_ptr<bool> alive = _alive;
    vars.set("onUpdate", Value::function(platform::Callback([counter, field] {
                 setText(field, std::to_string(static_cast<long long>(std::lround(counter.get("n").toNumber()))));
             })));
    vars.set("onComplete", Value::function(platform::Callback([this, alive, field, value, index] {
                 if (!alive.lock()) return;
                 // Writes the exact total, whatever the last update showed, before the next field
                 // starts.
                 setText(field, std::to_string(value));
                 countUp(index + 1);
             })));
    // Each field takes COUNT_SECONDS even when its value is zero, so three fields need 1.8
    // seconds.
    _tweens.push_back(
        TweenEngine::shared().to(std::make_shared<platform::tween::ValueTweenTarget>(counter), COUNT_SECONDS, vars));
}

void CarnivalCardView::cleanUp() {
    *_alive = false;
    // Running tweens are stopped before the panel is released and the base view is taken down,
    // since their handlers work on both.
    for (auto& tween : _tweens)
        if (tween) tween->kill();
    _tweens.clear();
    _summary.reset();
    CardView::cleanUp();
}

}  // namespace bingo
