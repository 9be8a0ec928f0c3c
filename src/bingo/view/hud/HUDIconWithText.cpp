/*
 * Shows a number in the art's text field and animates it between values. Art comes from the
 * constructor's pool or later through init, and setValue has no effect until there is some. The
 * tween runs on _count, a separate object, and its update callback writes the rounded-down figure
 * into the text; stopCount ends it before a new count, on cleanUp and on destruction.
 */
#include "bingo/view/hud/HUDIconWithText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bingo/events/BingoEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTarget.h"

namespace bingo {

using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::TextField;

namespace {

// Gives null when there is no art, the art isn't a container or it has no such field, so callers
// must check.
std::shared_ptr<TextField> valueText(const platform::display::DisplayObjectPtr& display) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(display);
    return container ? std::dynamic_pointer_cast<TextField>(container->getChildByName("valueTxt")) : nullptr;
}

}  // namespace

std::string HUDIconWithText::artKey(int type) {
    switch (type) {
        case TYPE_CHIPS:
            return "hudChips";
        case TYPE_COINS:
            return "hudCoins";
        case TYPE_BOOSTERS:
            return "hudPowerups";
        case TYPE_KEYS:
            return "hudKeys";
        default:
            return "";
    }
}

HUDIconWithText::HUDIconWithText(int type, const std::shared_ptr<core::AssetsClassPool>& pool) : _type(type) {
    _skipDisplayAlign = true;
    _count.set("n", 0);
    if (pool) {
        addDisplay(pool->getAsset(artKey(type)) ? pool->getAsset(artKey(type))->create() : nullptr);
        if (auto text = valueText(_display)) text->setMouseEnabled(false);
    }
}

HUDIconWithText::~HUDIconWithText() {
    stopCount();
}

void HUDIconWithText::init(const platform::art::ArtClassPtr& artClass) {
    // Art is made at most once: with art from the constructor this returns at once, so the plus
    // click is wired only for art created here.
    if (_display || !artClass) return;
    addDisplay(artClass->create());
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    if (!art) return;
    if (auto plus = art->getChildByName("plusBtn")) {
        _plus = plus;
        _plusListener = plus->addEventListener(platform::display::MouseEvent::CLICK, [this](platform::events::Event&) {
            dispatchEvent(std::make_shared<BingoEvent>(PLUS_CLICK));
        });
    }
    if (auto text = valueText(_display)) text->setMouseEnabled(false);
}

void HUDIconWithText::hidePlus() {
    if (auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display)) {
        if (auto plus = art->getChildByName("plusBtn")) plus->setVisible(false);
    }
}

int HUDIconWithText::shownValue() const {
    auto text = valueText(_display);
    // Without a text field, or with text that doesn't start with a number, the result is 0.
    return text ? std::atoi(text->text().c_str()) : 0;
}

void HUDIconWithText::write(int value) {
    if (auto text = valueText(_display)) text->setText(std::to_string(value));
}

void HUDIconWithText::stopCount() {
    if (_tween) _tween->kill();
    _tween = nullptr;
}

void HUDIconWithText::setValue(int value) {
    // A value set before the art exists isn't remembered, so it has to be set again afterwards.
    if (!_display) return;
    const int previous = _value;
    _value = value;
    // -1 marks that no value has been set yet; the first one is written without counting.
    if (previous == -1) {
        write(value);
        return;
    }
    stopCount();
    // From 100 to 150 gives 10 steps of 0.03, so 0.3 s; a change under 5 gives 0 and is written at
    // once; from 170 up the result is capped at 1 s. The length comes from the previous target,
    // not the figure on screen.
    const double seconds = std::min(1.0, std::floor(std::abs(value - previous) / 5.0) * 0.03);
    if (seconds <= 0) {
        write(value);
        return;
    }
    // An interrupted count goes on from the figure on screen, so the text doesn't jump to the old
    // target first.
    _count.set("n", shownValue());
    Value vars = Value::object();
    vars.set("n", value);
    Value counter = _count;
    // The callback must not keep the icon alive or touch one already destroyed.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    vars.set("onUpdate", Value::function([weak, counter] {
                 auto self = std::dynamic_pointer_cast<HUDIconWithText>(weak.lock());
                 if (self) self->write(static_cast<int>(std::floor(counter.get("n").toNumber())));
             }));
    _tween = platform::tween::TweenEngine::shared().to(platform::tween::TweenTarget::of(counter), seconds, vars);
    // With no tween to run the count, the final value is written straight away.
    if (!_tween) write(value);
}

void HUDIconWithText::cleanUp() {
    // The tween is stopped while the art is still there, before the base drops it.
    stopCount();
    if (auto plus = _plus.lock(); plus && _plusListener) plus->removeEventListener(_plusListener);
    _plusListener = 0;
    HUDIconBase::cleanUp();
}

}  // namespace bingo
