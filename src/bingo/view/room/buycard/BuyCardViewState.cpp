/*
 * Gives the buying and waiting states their shared behaviour: loading art from the pool, finding
 * named parts in it, and fading in and out. A derived init calls this init first and setDisplay
 * second, because setDisplay reads the stored locale. show expects the caller to have added the
 * state to a parent, while hide takes it off by itself once the fade has ended.
 */
#include "bingo/view/room/buycard/BuyCardViewState.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/art/ArtClass.h"
#include "platform/display/TextField.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

using namespace platform::display;
using platform::Value;

void BuyCardViewState::show() {
    setAlpha(0.2);
    Value vars = Value::object();
    vars.set("alpha", 1);
    // shared_from_this needs the state to be owned by a shared pointer already, so this cannot be
    // called from a constructor.
    platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(shared_from_this()), 0.1, vars);
}

void BuyCardViewState::hide() {
    Value vars = Value::object();
    vars.set("alpha", 0.3);
    // The state may be destroyed before the fade ends, so the callback locks a weak pointer and
    // also checks that there still is a parent to leave.
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    vars.set("onComplete", Value::function(platform::Callback([weak] {
                 auto self = weak.lock();
                 if (self && self->parent()) self->parent()->removeChild(self);
             })));
    platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(shared_from_this()), 0.1, vars);
}

void BuyCardViewState::init(const std::shared_ptr<core::AssetsClassPool>&,
                            const std::shared_ptr<core::LocaleXML>& locale) {
    _localeXML = locale;
}

// Without a pool or a class for the key the display stays null, and part then returns null for
// every name.
void BuyCardViewState::setDisplay(const std::shared_ptr<core::AssetsClassPool>& pool, const char* key) {
    auto cls = pool ? pool->getAsset(key) : nullptr;
    _display = cls ? cls->create() : nullptr;
    if (!_display) return;
    addChild(_display);
    // Compared as text, since comparing two char pointers would only compare addresses.
    if (std::string(key) == AssetsKeys::ROOM_BUY_CARD_STATE_1) {
        if (auto field = std::dynamic_pointer_cast<TextField>(part("infoTxt")))
            field->setText(_localeXML ? _localeXML->msg("269") : "");
    }
}

DisplayObjectPtr BuyCardViewState::part(const char* name) const {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    return art ? art->getChildByName(name) : nullptr;
}

}  // namespace bingo
