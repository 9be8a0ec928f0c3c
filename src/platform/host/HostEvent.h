#pragma once

namespace platform::host {

// Type strings of the lifecycle notices the host dispatches on itself.
struct HostEvent {
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* BACK_KEY = "backKey";
    // Cancelable: a listener that prevents the default keeps the loop running.
    static constexpr const char* EXITING = "exiting";
};

}  // namespace platform::host
