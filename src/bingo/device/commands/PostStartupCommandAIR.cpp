/*
 * Runs the shared start-up step first, then starts the device services one after another through
 * the context's injector: the rating service, the services of the name list, the
 * device-information service and last BingoAirService.
 */
#include "bingo/device/commands/PostStartupCommandAIR.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/bootstrap/StartupServices.h"
#include "bingo/device/services/ANEServiceCustom.h"
#include "bingo/device/services/RateAppService.h"
#include "platform/mvc/Injector.h"

namespace bingo {

void PostStartupCommandAIR::execute() {
    PostStartupCommandCore::execute();
    auto injector = this->injector();
    // Without an injector only the base step has run, and no service below starts.
    if (!injector) return;
    using N = StartupClassNames;
    // An existing mapping is kept, so a RateAppService mapped earlier is the one that gets
    // initService().
    if (!injector->hasMapping<RateAppService>()) injector->mapSingleton<RateAppService>();
    injector->getInstance<RateAppService>()->initService();
    for (const char* name :
         {N::MobileDeviceService, N::PushNotificationService, N::GoogleAnalyticsService, N::ANEServiceKochava,
          N::ANEServiceFlurry, N::ANEServiceSuperSonic, N::ANEServiceChartboost, N::ANEServiceAdmob}) {
        StartupServices::start(*injector, name);
    }
    injector->mapSingleton<ANEServiceCustom>();
    injector->getInstance<ANEServiceCustom>()->initService();
    StartupServices::start(*injector, N::BingoAirService);
}

}  // namespace bingo
