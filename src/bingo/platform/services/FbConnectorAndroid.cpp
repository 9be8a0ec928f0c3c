/*
 * Connecting installs a listener that answers a successful sign-in by loading game friends into
 * the player. Posts go to the base connector unless they are invites naming a popup, which are
 * dispatched here as popup requests. Clean-up removes the listener before the base tears down.
 */
#include "bingo/platform/services/FbConnectorAndroid.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/device/services/FacebookAdapter.h"
#include "bingo/models/player/BingoPlayerCore.h"
#include "bingo/view/popups/PopupByName.h"
#include "core/events/UserLoginEvent.h"
#include "core/vo/popup/PopupDataVO.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::FbConnectorAndroid, bingo::StartupClassNames::FbConnectorAndroid)

namespace bingo {

void FbConnectorAndroid::connect(const std::string& appId) {
    // A repeated connect keeps the one listener; zero means none is registered. It is added before
    // the base connects, so a success raised during that call is heard too.
    if (!_signedInListener)
        _signedInListener =
            addEventListener(core::UserLoginEvent::FB_APP_LOGIN_SUCCESS, [this](platform::events::Event&) {
                if (_fbAdapter) _fbAdapter->getGameFriends(getInjectedInstance<BingoPlayerCore>());
            });
    FBConnectorAir::connect(appId);
}

void FbConnectorAndroid::postRequest(const core::EventVOViralPost& post) {
    // Data that is not an object gives an empty value, which fails the string test below, so such
    // an invite takes the base path.
    const platform::Value popup = post.data().isObject() ? post.data().get("popup") : platform::Value();
    if (post.id() != VIRAL_INVITE || !popup.isString()) {
        FBConnectorAir::postRequest(post);
        return;
    }
    if (!isSupported() || !countPost(post)) return;
    // Only registered popup classes open: the name comes from the request's data.
    if (auto request = PopupByName::request(popup.stringValue(), std::make_shared<core::PopupDataVO>()))
        dispatch(request);
}

void FbConnectorAndroid::cleanUp() {
    if (_signedInListener) removeEventListener(_signedInListener);
    // Back at zero, a later connect registers the listener again.
    _signedInListener = 0;
    FBConnectorAir::cleanUp();
}

}  // namespace bingo
