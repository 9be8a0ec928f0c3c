#pragma once

#include <memory>
#include <string>

#include "core/commands/login/UserAskToLoginCommand.h"
#include "core/ns/nsGameEnvSetter.h"

namespace platform::events {
class EventDispatcher;
}
namespace platform::mvc {
class Injector;
}

namespace bingo {

// The login choice: the type stored by an earlier start logs in at once; otherwise the overlay
// over the splash asks. The advertising id is fetched before the login starts. The command
// itself ends at once; its steps go on through their callbacks.
class UserAskToLoginCommandAir : public core::UserAskToLoginCommand {
public:
    // A launch link of the social network's web-app canvas makes a guest choose again.
    static inline std::string canvasHost = "apps.facebook.com";

    void execute() override;

protected:
    void showLoginOptions();

private:
    struct Steps;
};

}  // namespace bingo
