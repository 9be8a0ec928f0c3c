#pragma once

#include <string>

namespace platform::host {

// The desktop's browser: hands a web address to xdg-open, as one argument and without a shell.
class XdgOpen {
public:
    // Only http and https addresses.
    static bool isWebAddress(const std::string& url);
    // False when the address is not a web address or xdg-open cannot be started.
    static bool open(const std::string& url);
};

}  // namespace platform::host
