#pragma once

#include "core/bootstrap/ServicesMapBase.h"

namespace bingo {

// The services that need the application parameters: sound, asset loading, the game-server
// classes and the class pool (core); billing, registered and started at once (platform); the
// game-server watchdog, started later by the first screen (game).
class ServicesMapPostStartup : public core::ServicesMapBase {
public:
    void map(platform::mvc::Injector& target) override;

protected:
    void mapCore(platform::mvc::Injector& target);
    void mapPlatform(platform::mvc::Injector& target);
    void mapGame(platform::mvc::Injector& target);
};

}  // namespace bingo
