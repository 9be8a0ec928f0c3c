#pragma once

#include <functional>
#include <string>

namespace platform::host {

// Puts text on the system clipboard through the handler the window layer installs.
class Clipboard {
public:
    using Handler = std::function<void(const std::string& text)>;

    static void setHandler(Handler handler) { handler_() = std::move(handler); }
    // False when there is no clipboard (headless runs).
    static bool setText(const std::string& text) {
        if (!handler_()) return false;
        handler_()(text);
        return true;
    }

private:
    static Handler& handler_() {
        static Handler handler;
        return handler;
    }
};

}  // namespace platform::host
