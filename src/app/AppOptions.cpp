/*
 * Turns the program's arguments into an AppOptions in one pass from left to right, starting from
 * the defaults of the struct. A flag either sets a field by itself or takes the argument after it
 * as its value, and numbers go through a strict range check. The first flag that cannot be read
 * ends the pass with a reason and no options, so a caller gets a complete set or nothing.
 */
#include "AppOptions.h"

#include <charconv>
#include <string_view>

namespace {

// Accepts text only when the whole of it is a decimal number from min to max, both included. For
// "12px" from_chars stops at the "p", end is not the end of the text and the answer is false, as
// it is for empty text. out is written only on success, so a default held there survives a
// failure.
bool parseNumber(std::string_view text, long& out, long min, long max) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

}  // namespace

// main prints this to standard output for --help and to standard error after a bad command line.
// The defaults are written out by hand and have to follow those in the header.
std::string AppOptions::usage() {
    return "usage: bingo [flags]\n"
           "  --bootup-url URL     the boot-up address (the other endpoints come from its answer)\n"
           "  --data-dir DIR       the folder of the local store (default: the user's data folder)\n"
           "  --open-url URL       open the game through a link (handed to the game already running)\n"
           "  --social-account NAME  sign in to the social network as NAME (otherwise the sign-in\n"
           "                       page opens in the browser; headless runs without it cannot sign in)\n"
           "  --headless           no window\n"
           "  --virtual-clock      headless on the virtual clock (time runs as fast as the work allows)\n"
           "  --screenshot FILE    write the frame as PNG after --after MS and exit\n"
           "  --after MS           when to take the screenshot (default 0)\n"
           "  --size WxH           the window and stage size (default 1024x768)\n"
           "  --frame-stats        print once a second the frames drawn, the draw and present\n"
           "                       milliseconds and the process's CPU per cent of a core\n"
           "  --check-frames       draw each frame whole from scratch as well and compare it with\n"
           "                       what the window was given; log where they differ, and at exit\n"
           "                       print \"frame check: N frames, M differing\"\n"
           "  --full-repaint       draw every frame whole\n"
           "  --help               this text\n"
           "The game server's zone password comes from $BINGO_ZONE_PASSWORD, as for the back end.\n";
}

std::optional<AppOptions> AppOptions::parse(int argc, const char* const* argv, std::string* error) {
    AppOptions options;
    // error may be null when the caller does not want the reason.
    auto fail = [error](std::string why) -> std::optional<AppOptions> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Starts at 1 because argv[0] is the program's name. A flag given twice keeps its last value,
    // and --help does not end the pass, so a bad flag after it still fails.
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        // Moves i past the value, so the loop does not read it as a flag. The next argument is
        // taken as it stands, even when it begins with dashes; false means the command line ended
        // first.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (flag == "--help") {
            options.help = true;
        } else if (flag == "--frame-stats") {
            options.frameStats = true;
        } else if (flag == "--check-frames") {
            options.checkFrames = true;
        } else if (flag == "--full-repaint") {
            options.fullRepaint = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--virtual-clock") {
            options.virtualClock = true;
            // main opens a window only when headless is false, so the virtual clock has to set
            // this too.
            options.headless = true;
        } else if (flag == "--screenshot") {
            if (!value(v)) return fail("--screenshot needs a file");
            options.screenshot = std::string(v);
        } else if (flag == "--after") {
            if (!value(v) || !parseNumber(v, options.afterMs, 0, 86'400'000)) return fail("--after needs milliseconds");
        } else if (flag == "--bootup-url") {
            if (!value(v)) return fail("--bootup-url needs an address");
            options.bootupUrl = std::string(v);
        } else if (flag == "--social-account") {
            if (!value(v)) return fail("--social-account needs a name");
            options.socialAccount = std::string(v);
        } else if (flag == "--data-dir") {
            if (!value(v)) return fail("--data-dir needs a folder");
            options.dataDir = std::string(v);
        } else if (flag == "--open-url") {
            // An empty link is refused because main reads an empty openUrl as no link given.
            if (!value(v) || v.empty()) return fail("--open-url needs a link");
            options.openUrl = std::string(v);
        } else if (flag == "--size") {
            long w = 0, h = 0;
            if (!value(v)) return fail("--size needs WxH");
            // "1024x768" splits at index 4 into "1024" and "768". "300x400" fails, as the width
            // must be from 320 to 7680 and the height from 240 to 4320.
            const auto x = v.find('x');
            if (x == std::string_view::npos || !parseNumber(v.substr(0, x), w, 320, 7680) ||
                !parseNumber(v.substr(x + 1), h, 240, 4320))
                return fail("--size needs WxH");
            options.width = static_cast<int>(w);
            options.height = static_cast<int>(h);
            // Tells main to keep this size instead of shrinking the window to fit the screen.
            options.sizeGiven = true;
        } else {
            return fail("unknown flag " + std::string(flag));
        }
    }
    return options;
}
