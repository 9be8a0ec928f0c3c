#pragma once

#include <optional>
#include <string>

// The desktop program's command line.
struct AppOptions {
    bool headless = false;
    bool virtualClock = false;
    std::string screenshot;
    long afterMs = 0;
    std::string bootupUrl;
    std::string dataDir;
    // The link the app is opened through.
    std::string openUrl;
    int width = 1024;
    int height = 768;
    bool sizeGiven = false;
    bool frameStats = false;
    // Each frame is drawn whole as well and compared with what the window was given.
    bool checkFrames = false;
    // Every frame is drawn whole, nothing kept from the last.
    bool fullRepaint = false;
    // Signs in to the social network as this account without asking.
    std::optional<std::string> socialAccount;
    bool help = false;

    static std::string usage();
    // Null, with the reason, for a command line it cannot read.
    static std::optional<AppOptions> parse(int argc, const char* const* argv, std::string* error);
};
