#pragma once

namespace platform::mvc {

// Type strings of the context's own notices on its bus.
struct ContextEvent {
    static constexpr const char* STARTUP = "startup";
    static constexpr const char* STARTUP_COMPLETE = "startupComplete";
    static constexpr const char* SHUTDOWN = "shutdown";
    static constexpr const char* SHUTDOWN_COMPLETE = "shutdownComplete";
};

}  // namespace platform::mvc
