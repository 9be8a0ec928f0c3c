#pragma once

#include <memory>
#include <string>

namespace platform::mvc {
class Injector;
}

namespace core {
class BaseService;
}

namespace bingo {

// Registers a service of another package by its qualified name as the one instance of its class,
// makes it and starts it. A name no package has registered is skipped with one log line.
class StartupServices {
public:
    StartupServices() = delete;

    static std::shared_ptr<core::BaseService> start(platform::mvc::Injector& injector,
                                                    const std::string& qualifiedName);
};

}  // namespace bingo
