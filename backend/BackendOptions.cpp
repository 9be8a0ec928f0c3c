#include "backend/BackendOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#ifndef BINGO_SOUNDS_DIR
#define BINGO_SOUNDS_DIR "sounds"
#endif

namespace backend {

namespace {

bool parsePort(std::string_view text, int& port) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 65535) return false;
    port = value;
    return true;
}

// A non-negative whole number of seconds or milliseconds.
bool parseCount(std::string_view text, int& count) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return false;
    count = value;
    return true;
}

}  // namespace

std::string BackendOptions::usage() {
    return "usage: bingo-backend [flags]\n"
           "  --host ADDRESS     address to listen on (default 127.0.0.1)\n"
           "  --http-port N      HTTP port; 0 picks a free one (default 0)\n"
           "  --game-port N      game-server port; 0 picks a free one (default 0)\n"
           "  --db FILE          SQLite database of the players (default bingo-backend.sqlite)\n"
           "  --data DIR         folder of the served files (default assets)\n"
           "  --sounds DIR       generated music served as files/sounds/ (default: the build's)\n"
           "  --secret TEXT      session signing secret (default: $BINGO_BACKEND_SECRET, else random)\n"
           "  --billing-key FILE the billing stand-in's private key, made on first start\n"
           "                     (default DATA/.billing/billing_key.pem)\n"
           "  --zone-password T  game-server zone password (default: $BINGO_ZONE_PASSWORD, else empty)\n"
           "  --start-countdown N  seconds of a round's start count-down (default 30)\n"
           "  --end-countdown N    seconds of a round's end count-down (default 10)\n"
           "  --countdown-step-ms N  length of one count-down second in ms (default 1000)\n"
           "  --call-interval-ms N   ms between two called numbers (default 4500)\n"
           "  --round-pause-ms N     ms between two rounds (default 5000)\n"
           "  --ads FILE         advert configuration (\"ads_chartBoost\" JSON); turns adverts on\n"
           "  --help             this text\n"
           "HTTP paths:\n"
           "  GET  /bootup             application parameters (JSON), every endpoint pointing here\n"
           "  POST /login              login (form: type, net_usr_id or device_id); 400 with its error\n"
           "  POST /login/consent      the consent step of a first login\n"
           "  POST /log/register       short log lines\n"
           "  POST /log/full           the full log\n"
           "  POST /gateway            AMF remoting, \"Process.action\" batches\n"
           "  POST /collect            analytics hits, JSON {\"hits\": [...]}\n"
           "  GET  /files/PATH         files of the data folder\n"
           "  GET  /sfs/config.xml     the game-server client configuration\n"
           "  POST /billing/ACTION     the store billing stand-in: status, inventory, purchase, consume,\n"
           "                           details (form: user_id, user_sig, sku or skus)\n";
}

std::optional<BackendOptions> BackendOptions::parse(int argc, const char* const* argv, std::string* error) {
    BackendOptions options;
    options.soundsDir = BINGO_SOUNDS_DIR;
    if (const char* secret = std::getenv(kSecretVariable)) options.secret = secret;
    if (const char* password = std::getenv(kZonePasswordVariable)) options.zonePassword = password;
    auto fail = [error](std::string why) -> std::optional<BackendOptions> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (flag == "--help") {
            options.help = true;
            continue;
        }
        if (i + 1 >= argc) return fail("missing value for " + std::string(flag));
        std::string_view value = argv[++i];
        if (flag == "--host") {
            options.host = value;
        } else if (flag == "--http-port") {
            if (!parsePort(value, options.httpPort)) return fail("bad --http-port");
        } else if (flag == "--game-port") {
            if (!parsePort(value, options.gamePort)) return fail("bad --game-port");
        } else if (flag == "--db") {
            options.db = value;
        } else if (flag == "--data") {
            options.dataDir = value;
        } else if (flag == "--sounds") {
            options.soundsDir = value;
        } else if (flag == "--ads") {
            options.adsConfig = value;
        } else if (flag == "--secret") {
            options.secret = value;
        } else if (flag == "--billing-key") {
            options.billingKey = value;
        } else if (flag == "--zone-password") {
            options.zonePassword = value;
        } else if (flag == "--start-countdown") {
            if (!parseCount(value, options.timings.startCountDownSeconds)) return fail("bad --start-countdown");
        } else if (flag == "--end-countdown") {
            if (!parseCount(value, options.timings.endCountDownSeconds)) return fail("bad --end-countdown");
        } else if (flag == "--countdown-step-ms") {
            if (!parseCount(value, options.timings.countDownStepMs)) return fail("bad --countdown-step-ms");
        } else if (flag == "--call-interval-ms") {
            if (!parseCount(value, options.timings.callIntervalMs)) return fail("bad --call-interval-ms");
        } else if (flag == "--round-pause-ms") {
            if (!parseCount(value, options.timings.pauseBetweenRoundsMs)) return fail("bad --round-pause-ms");
        } else {
            return fail("unknown flag " + std::string(flag));
        }
    }
    return options;
}

}  // namespace backend
