#pragma once

#include "core/bootstrap/CommandsMapBase.h"

namespace bingo {

// The game's main command table, added once the boot-up reply is in: asset loading and the
// loading overlay (core); device asset loading, which replaces the core load by address, and
// the back key (device); the login choice (platform); the rest of start-up, navigation, ads,
// bonuses, stats, posts and purchases (game).
class CommandsMapPostStartup : public core::CommandsMapBase {
public:
    void map(platform::mvc::CommandMap& target) override;

protected:
    void mapCore(platform::mvc::CommandMap& target);
    void mapDevice(platform::mvc::CommandMap& target);
    void mapPlatform(platform::mvc::CommandMap& target);
    void mapGame(platform::mvc::CommandMap& target);
};

}  // namespace bingo
