#pragma once

#include <functional>
#include <string>

namespace platform::host {

// Opens addresses in the device's browser through the handler the application shell installs.
class Browser {
public:
    using Handler = std::function<void(const std::string& url)>;

    static void setHandler(Handler handler) { handler_() = std::move(handler); }
    // False when no browser is available.
    static bool open(const std::string& url) {
        if (!handler_()) return false;
        handler_()(url);
        return true;
    }

private:
    static Handler& handler_() {
        static Handler handler;
        return handler;
    }
};

}  // namespace platform::host
