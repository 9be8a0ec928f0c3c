#pragma once

#include "core/bootstrap/ServicesMapBase.h"

namespace bingo {

// The services start-up needs before anything has loaded, layer by layer: the game timer (core);
// the loading bar and the social-network services (device); the social connector (platform);
// the one player model, the remote-call caller, the popup queue and the analytics logger (game).
class ServicesMapPreStartup : public core::ServicesMapBase {
public:
    void map(platform::mvc::Injector& target) override;

protected:
    void mapCore(platform::mvc::Injector& target);
    void mapDevice(platform::mvc::Injector& target);
    void mapPlatform(platform::mvc::Injector& target);
    void mapGame(platform::mvc::Injector& target);
};

}  // namespace bingo
