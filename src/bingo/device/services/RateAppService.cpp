#include "bingo/device/services/RateAppService.h"

#include "bingo/events/BingoEvent.h"
#include "core/GameEnvironment.h"
#include "core/events/amf/AMFServerCallEvent.h"

namespace bingo {

void RateAppService::initService(const platform::Value& params) {
    if (_initialized) return;
    BingoANEServices::initService(params);
    _initialized = true;
    if (!isSupported()) {
        log("Rating extension not supported");
        return;
    }
    if (kindle()) extension->useAmazonStore();
    extension->countLaunch();
    _rateListener = addEventListener(SEND_TO_RATE, [this](platform::events::Event&) {
        log("SendTORateListener");
        showRatingsPageNow();
    });
    _updateListener = addEventListener(BingoEvent::UPDATE_APP, [this](platform::events::Event&) { showAppUpgrade(); });
}

void RateAppService::showRatingsPageNow() {
    if (!isSupported()) return;
    dispatch(std::make_shared<core::AMFServerCallEvent>("User.updUsrRatting"));
    extension->openRatingsPage();
}

void RateAppService::showAppUpgrade() {
    if (!isSupported()) return;
    if (kindle()) extension->useAmazonStore();
    extension->openRatingsPage();
}

bool RateAppService::kindle() const {
    auto env = core::GameEnvironment::current();
    return env &&
           env->getString(core::GameEnvironment::KEY_PLATFORM).toString() == core::GameEnvironment::PLATFORM_KINDLE;
}

void RateAppService::cleanUp() {
    if (_rateListener) removeEventListener(_rateListener);
    if (_updateListener) removeEventListener(_updateListener);
    _rateListener = _updateListener = 0;
    BingoANEServices::cleanUp();
}

}  // namespace bingo
