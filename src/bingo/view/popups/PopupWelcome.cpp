/*
 * Loads the welcome popup's art itself and then offers two ways on, skipping or watching the
 * tutorial. initAfterMediator starts the loading animation and the request, and
 * loadCompleteListener ends the animation and hooks up the buttons. Both buttons close the popup
 * through closeBtnClickListener, which first reports the choice.
 */
#include "bingo/view/popups/PopupWelcome.h"

#include "bingo/events/BingoEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/view/popups/PopupHowToPlay.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupWelcome, "com.torvik.bingo.view.popups::PopupWelcome")

namespace bingo {

using platform::display::SimpleButton;

void PopupWelcome::initAfterMediator() {
    BingoPopup::initAfterMediator();
    dispatchContextEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    // The callbacks hold only a weak pointer, so a pending load does not keep a closed popup
    // alive.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    auto arrived = [weak](const platform::Value& content) {
        if (auto self = std::dynamic_pointer_cast<PopupWelcome>(weak.lock()))
            self->loadCompleteListener(platform::art::DisplayHandle::unwrap(content));
    };
    // Both callbacks lead to loadCompleteListener: the first with the content, the second with
    // null whatever it is given.
    dispatchContextEvent(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID, std::make_shared<core::LoadAssetByIdEventVO>(ASSET_ID),
        platform::Callback(arrived), platform::Value(nullptr),
        platform::Callback([arrived](const platform::Value&) { arrived(platform::Value(nullptr)); })));
}

// The animation is removed and the screen reported before the art is checked, so both also happen
// when no art came. The base class must run before the buttons are looked up, as they are parts of
// _display.
void PopupWelcome::loadCompleteListener(platform::display::DisplayObjectPtr display, const platform::Value& data) {
    dispatchContextEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    dispatchContextEvent(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::SCREEN_WELCOME));
    BingoPopup::loadCompleteListener(std::move(display), data);
    if (!_display) return;
    _skipBtn = part<SimpleButton>(_display, "skipBtn");
    _tutorialBtn = part<SimpleButton>(_display, "tutorialBtn");
    registerToClose(_skipBtn);
    registerToClose(_tutorialBtn);
}

// Watching requests the how-to-play popup before this one is closed. A click from another target
// goes straight to the base class.
void PopupWelcome::closeBtnClickListener(platform::events::Event& event) {
    if (_skipBtn && event.currentTarget() == _skipBtn.get()) {
        dispatchContextEvent(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_TUTORIAL_SKIP));
    } else if (_tutorialBtn && event.currentTarget() == _tutorialBtn.get()) {
        dispatchContextEvent(std::make_shared<core::PopupCreateEvent>(std::make_shared<core::PopupCreateEventVO>(
            core::PopupCreateEventVO::classOf<PopupHowToPlay>(), nullptr, false)));
        dispatchContextEvent(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_TUTORIAL_WATCH));
    }
    BingoPopup::closeBtnClickListener(event);
}

}  // namespace bingo
