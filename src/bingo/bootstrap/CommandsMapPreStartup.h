#pragma once

#include "core/bootstrap/CommandsMapBase.h"

namespace bingo {

// The first event-to-command rows, there from the first moment of start-up: the framework's
// run-time requests (core), the login toggle, reload, update prompt and analytics (device), and
// the start-up chain with every error, load-failure and reconnect path (game).
class CommandsMapPreStartup : public core::CommandsMapBase {
public:
    void map(platform::mvc::CommandMap& target) override;

protected:
    void mapCore(platform::mvc::CommandMap& target);
    void mapDevice(platform::mvc::CommandMap& target);
    void mapGame(platform::mvc::CommandMap& target);
};

}  // namespace bingo
