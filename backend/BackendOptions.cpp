/*
 * Turns the command line into a BackendOptions value and holds the help text. parse() starts from
 * the defaults, lays the environment over them and then the flags, so a flag beats a variable and
 * the last of two equal flags wins. It stops at the first mistake and returns nothing but a
 * reason, so a caller never gets half-read options. Files and folders named here are only noted
 * down; opening them is left to the code that uses them.
 */
#include "backend/BackendOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#ifndef BINGO_SOUNDS_DIR
// Used when the build does not define the folder; being relative, it is then looked up from the
// working directory.
#define BINGO_SOUNDS_DIR "sounds"
#endif

namespace backend {

namespace {

// Writes port only on success. The whole text must be a number, so "80a", an empty value and "+80"
// are refused, as is 65536. Zero is accepted and asks for a free port.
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
    // A number too large for an int is reported through ec, and "-5" parses but fails the sign
    // test. Zero passes, so flags that need at least 1 check that themselves.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return false;
    count = value;
    return true;
}

}  // namespace

// This text is kept by hand: a new flag or a changed default has to be entered here as well as in
// parse() or the options. As an example of the level rule, a step of 100 puts level 1 at 0
// experience, level 2 at 100 and level 3 at 300.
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
           "  --level-step N         experience of the first level; level L starts at N x L(L-1)/2 (default 100)\n"
           "  --start-level N        level a new player starts at, past the first game above 1 (default 1)\n"
           "  --ads FILE         advert configuration (\"ads_chartBoost\" JSON); turns adverts on\n"
           "Limits:\n"
           "  --header-timeout-ms N   time to send a request's line and headers (default 5000)\n"
           "  --body-timeout-ms N     time to send a request's body (default 30000)\n"
           "  --write-timeout-ms N    time to take a whole answer (default 30000)\n"
           "  --per-address N         requests being read at once from one address (default 64)\n"
           "  --open-body-kb N        body of a request to a path that takes no session (default 256)\n"
           "  --bodies-in-flight-mb N bodies of all requests being read or answered together (default 64)\n"
           "  --new-players-per-address N  new players one address may make a minute; 0 no bound (default 60)\n"
           "  --new-players N         new players all addresses may make a minute; 0 no bound (default 600)\n"
           "  --replay-kb N           answers kept for batches sent again, per player (default 256)\n"
           "  --replay-total-mb N     the same for all players (default 64)\n"
           "  --full-log-kb N         full logs kept per player (default 8192)\n"
           "  --full-logs-per-hour N  full logs a player may send an hour (default 6)\n"
           "  --game-login-timeout-ms N  time from connecting to logging in (default 10000)\n"
           "  --game-idle-timeout-ms N   time a logged-in player may send nothing (default 900000)\n"
           "  --game-message-timeout-ms N  time a message may take to arrive whole (default 10000)\n"
           "  --game-queue-kb N      bytes waiting for a slow reader before it is dropped (default 4096)\n"
           "  --game-room-threads N  threads the game rooms are spread over, 1 to 64 (default 4)\n"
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

// On failure the result is empty and error, when given, holds the reason. The program name in
// argv[0] is skipped.
std::optional<BackendOptions> BackendOptions::parse(int argc, const char* const* argv, std::string* error) {
    BackendOptions options;
    options.soundsDir = BINGO_SOUNDS_DIR;
    // An unset variable comes back as a null pointer, which must not be assigned to a string,
    // hence the test. If the secret ends up empty, Backend makes a random one at each start, and
    // sessions signed by an earlier run no longer verify.
    if (const char* secret = std::getenv(kSecretVariable)) options.secret = secret;
    if (const char* password = std::getenv(kZonePasswordVariable)) options.zonePassword = password;
    auto fail = [error](std::string why) -> std::optional<BackendOptions> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        // This flag takes no value, so it has to be handled before the test for a missing one.
        // Reading goes on afterwards, and a mistake in a later flag still makes parse() fail.
        if (flag == "--help") {
            options.help = true;
            continue;
        }
        // All the flags from here on take a value. The name is not known to be valid yet, so an
        // unknown flag in last place is reported as lacking a value.
        if (i + 1 >= argc) return fail("missing value for " + std::string(flag));
        // The next word is taken whatever it looks like, so a secret or password may begin with
        // dashes. Advancing i here keeps the loop from reading the value as a flag.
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
            // Only the path is kept; Backend reads the file when it is constructed, and a file it
            // cannot read leaves adverts off without an error here.
            options.adsConfig = value;
        } else if (flag == "--secret") {
            options.secret = value;
        } else if (flag == "--billing-key") {
            // When this stays empty, Backend::start() derives the path from the data folder. Doing
            // it there rather than here lets --data come before or after the other flags.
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
        } else if (flag == "--header-timeout-ms") {
            if (!parseCount(value, options.httpLimits.headerTimeoutMs)) return fail("bad --header-timeout-ms");
        } else if (flag == "--body-timeout-ms") {
            if (!parseCount(value, options.httpLimits.bodyTimeoutMs)) return fail("bad --body-timeout-ms");
        } else if (flag == "--write-timeout-ms") {
            if (!parseCount(value, options.httpLimits.writeTimeoutMs)) return fail("bad --write-timeout-ms");
        } else if (flag == "--per-address") {
            if (!parseCount(value, options.httpLimits.maxConnectionsPerAddress)) return fail("bad --per-address");
        } else if (flag == "--new-players-per-address") {
            if (!parseCount(value, options.newPlayerLimits.perAddress)) return fail("bad --new-players-per-address");
        } else if (flag == "--new-players") {
            if (!parseCount(value, options.newPlayerLimits.total)) return fail("bad --new-players");
        } else if (flag == "--replay-kb" || flag == "--replay-total-mb" || flag == "--full-log-kb" ||
                   flag == "--open-body-kb" || flag == "--bodies-in-flight-mb") {
            // These five flags share one parse and are told apart again below. A flag added to the
            // condition also needs a line of its own there, or its value would be accepted and
            // then ignored.
            int amount = 0;
            if (!parseCount(value, amount)) return fail("bad " + std::string(flag));
            // Widened before shifting: 4096 MB is 4294967296 bytes, which overflows a 32-bit int
            // but fits a 64-bit size.
            const auto bytes = static_cast<std::size_t>(amount);
            // Names ending in kb shift by 10 and those ending in mb by 20, so 256 KB becomes
            // 262144 bytes and 64 MB becomes 67108864.
            if (flag == "--replay-kb") options.replayLimits.bytesPerPlayer = bytes << 10;
            if (flag == "--replay-total-mb") options.replayLimits.bytesTotal = bytes << 20;
            if (flag == "--full-log-kb") options.logLimits.maxFullLogBytesPerPlayer = bytes << 10;
            if (flag == "--open-body-kb") options.httpLimits.maxOpenBodyBytes = bytes << 10;
            if (flag == "--bodies-in-flight-mb") options.httpLimits.maxBodyBytesInFlight = bytes << 20;
        } else if (flag == "--full-logs-per-hour") {
            if (!parseCount(value, options.logLimits.fullLogsPerWindow)) return fail("bad --full-logs-per-hour");
        } else if (flag == "--game-login-timeout-ms") {
            if (!parseCount(value, options.gameLoginTimeoutMs)) return fail("bad --game-login-timeout-ms");
        } else if (flag == "--game-idle-timeout-ms") {
            if (!parseCount(value, options.gameIdleTimeoutMs)) return fail("bad --game-idle-timeout-ms");
        } else if (flag == "--game-message-timeout-ms") {
            if (!parseCount(value, options.gameMessageTimeoutMs)) return fail("bad --game-message-timeout-ms");
        } else if (flag == "--game-queue-kb") {
            int kb = 0;
            // The bound keeps the shift below within an int: 1048576 KB gives 1073741824 bytes,
            // while twice that would overflow.
            if (!parseCount(value, kb) || kb > (1 << 20)) return fail("bad --game-queue-kb");
            options.gameMaxQueuedBytes = kb << 10;
        } else if (flag == "--game-room-threads") {
            // The range is tested after parseCount() has written the field; a refused number does
            // not get out, because the options are dropped on failure. At least one thread is
            // needed to run the rooms.
            if (!parseCount(value, options.gameRoomThreads) || options.gameRoomThreads < 1 ||
                options.gameRoomThreads > 64)
                return fail("bad --game-room-threads");
        } else if (flag == "--level-step") {
            // With a step of 0 every level would start at 0 experience, and levels could not be
            // told apart.
            if (!parseCount(value, options.levelStep) || options.levelStep < 1) return fail("bad --level-step");
        } else if (flag == "--start-level") {
            // Levels count from 1, and parseCount() alone would let 0 through.
            if (!parseCount(value, options.startLevel) || options.startLevel < 1) return fail("bad --start-level");
        } else {
            return fail("unknown flag " + std::string(flag));
        }
    }
    // Also reached when help was asked for, so the caller has to look at the help field before
    // starting anything.
    return options;
}

}  // namespace backend
