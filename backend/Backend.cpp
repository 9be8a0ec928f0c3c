/*
 * Builds the services over one shared database and joins them to an HTTP front door. The
 * constructor links the services through callbacks, start() makes the tables, loads the settings
 * and the billing key, registers the routes and only then listens. From there a request goes
 * through the router to a handler, which passes the body to a service and turns the result into a
 * status and a body. Handlers capture this object and run on the front door's threads, so it has
 * to outlive them.
 */
#include "backend/Backend.h"

#include "backend/Gzip.h"
#include "backend/PlayerRecord.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

#include "backend/DateText.h"
#include "platform/net/UrlForm.h"
#include "platform/value/Json.h"

namespace backend {

namespace {

namespace fs = std::filesystem;
using platform::Value;

using FormHandler = std::function<void(const FormFields&, HttpResponse&)>;

// A POST route that takes its body as a form. The front door bounds the body (the full log is up
// to 4 MiB of text, URL-encoded).
HttpRouter::Handler formRoute(FormHandler handle) {
    // The handler is moved into the closure because the router keeps and calls it long after
    // formRoute() has returned.
    return [handle = std::move(handle)](const HttpRequest& req, HttpResponse& res) {
        handle(platform::net::UrlForm::parse(req.body), res);
    };
}

std::string contentType(const fs::path& file) {
    static const std::map<std::string, std::string> types = {
        {".xml", "application/xml"}, {".json", "application/json"}, {".png", "image/png"},
        {".jpg", "image/jpeg"},      {".jpeg", "image/jpeg"},       {".mp3", "audio/mpeg"},
        {".wav", "audio/wav"},       {".txt", "text/plain"},        {".html", "text/html; charset=utf-8"}};
    // The lookup is case-sensitive: "a.png" is served as image/png, but "a.PNG" gets the general
    // binary type.
    auto it = types.find(file.extension().string());
    return it == types.end() ? "application/octet-stream" : it->second;
}

// No path, an unreadable file and text that does not parse all end as null, and bootup() then
// leaves the advert parameter out.
platform::Value loadAdsConfig(const std::string& path) {
    if (path.empty()) return platform::Value(nullptr);
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::Json::parseOr(text, platform::Value(nullptr));
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // searched text cannot loop for ever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::int64_t Backend::systemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Members are initialised in the order the header declares them, not in the order written here, so
// the database has to stay declared before the services that take it. Some callbacks name members
// declared later, such as the gateway in the login callback; that works because they run only once
// requests come in. The same holds for the address callback, since the port is known only after
// start().
Backend::Backend(BackendOptions options, Clock clock)
    : options_(std::move(options)),
      clock_(std::move(clock)),
      db_(options_.db),
      players_(db_),
      logs_(db_, options_.logLimits),
      bonuses_(db_, players_),
      collections_(db_),
      carnival_(db_, players_, collections_, std::random_device{}()),
      tournament_(db_, players_, collections_),
      signer_(options_.secret.empty() ? SessionSigner::randomSecret() : options_.secret),
      social_(
          db_, [this] { return clock_(); }, [this] { return url(""); }),
      gifts_(db_, [this] { return clock_(); }),
      login_(
          players_, signer_, [this] { return dateText(clock_()); },
          [this](const std::string& userId) {
              gateway_.sessionStarted(userId);
              // The login callback carries the user id as text, while the advert rewards take it
              // as a number.
              adRewards_.sessionStarted(platform::Value(userId).toInt64());
          }),
      adsConfig_(loadAdsConfig(options_.adsConfig)),
      adRewards_(players_, [this] { return adsConfig_; }),
      adNetwork_([this](const std::string& customId,
                        const std::string& location) { return adRewards_.viewCompleted(customId, location); },
                 [this] { return adNetworkClock_(); }),
      gateway_(
          players_, signer_, [this] { return clock_(); }, options_.replayLimits),
      collector_(db_),
      deviceRewards_(db_, players_),
      ratings_(db_),
      catalog_(db_),
      billing_(db_, catalog_, signer_, billingKey_, [this] { return clock_(); }),
      store_(db_, players_, catalog_, billing_),
      gamePort_(options_.gamePort) {
    PlayerRecord::setLevelStep(options_.levelStep);
    players_.setStartLevel(options_.startLevel);
    gateway_.attachBonuses(&bonuses_);
    // The two sides take their arguments in opposite order: login passes account then token, the
    // social network wants token then account.
    login_.setSocialCheck([this](const std::string& account, const std::string& token) {
        return social_.tokenBelongsTo(token, account);
    });
    gateway_.setGifts(&gifts_);
    gateway_.setAdRewards(&adRewards_);
    login_.setNewPlayerLimits(options_.newPlayerLimits, [this] { return clock_(); });
}

Backend::~Backend() {
    // The front door is stopped while all members still exist, because its handlers use them
    // through the captured pointer.
    stop();
}

std::string Backend::url(const std::string& path) const {
    // Until start() has succeeded the port is 0, so an address built earlier leads nowhere.
    return "http://" + options_.host + ":" + std::to_string(httpPort_.load()) + path;
}

// Each step returns at the first failure with its reason in error, if the caller gave one.
// Listening comes last, because requests may arrive at once and need the tables, the gateway's
// services and the routes in place.
bool Backend::start(std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (std::string why; !db_.check(&why)) return fail(why);
    if (!players_.createTables() || !logs_.createTables() || !collections_.createTables() || !bonuses_.createTables() ||
        !social_.createTables())
        return fail("database: " + db_.error());
    {
        std::ifstream settings(std::filesystem::path(options_.dataDir) / "settings" / "game_setup.xml",
                               std::ios::binary);
        const std::string xml((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
        // The settings file is optional: a missing or empty one leaves the text empty and the
        // start goes on. Only text that is there and does not parse stops it.
        if (!xml.empty() && !collections_.loadSettings(xml)) return fail("settings: the game settings do not parse");
    }
    gateway_.setCollections(&collections_);
    // Carnival and tournament both work on the collections, whose tables and settings are ready by
    // now.
    if (!carnival_.createTables() || !tournament_.createTables()) return fail("database: " + db_.error());
    gateway_.setCarnival(&carnival_);
    gateway_.setTournament(&tournament_);
    if (!collector_.createTables() || !deviceRewards_.createTables() || !ratings_.createTables())
        return fail("database: " + db_.error());
    // These calls reach their services by name rather than through a setter on the gateway. The
    // player's id arrives as an argument of its own, apart from the parameters the client sent.
    gateway_.addCall("User.updUsrRatting",
                     [this](const Value&, std::int64_t user) { return ratings_.reportRated(user, clock_()); });
    gateway_.addCall("Feeds.collect",
                     [this](const Value& p, std::int64_t user) { return deviceRewards_.collectLink(user, p); });
    gateway_.addCall("Feeds.collDeviceNotiRwd",
                     [this](const Value& p, std::int64_t user) { return deviceRewards_.collectPush(user, p); });
    if (!catalog_.createTables() || !billing_.createTables()) return fail("database: " + db_.error());
    std::string keyError;
    // The default folder begins with a dot, and servedFile() refuses such names. Without the dot
    // the private key could be fetched under /files/.
    const fs::path keyFile = options_.billingKey.empty() ? fs::path(options_.dataDir) / ".billing" / "billing_key.pem"
                                                         : fs::path(options_.billingKey);
    if (!billingKey_.open(keyFile, &keyError)) return fail(keyError);
    gateway_.setStore(&store_);
    routes();
    frontDoor_ = std::make_unique<HttpFrontDoor>(options_.httpLimits, router_);
    std::string why;
    if (!frontDoor_->start(options_.host, static_cast<std::uint16_t>(options_.httpPort), &why)) {
        // Dropping the front door after a failed start leaves stop() and the destructor nothing to
        // stop.
        frontDoor_.reset();
        return fail(why);
    }
    // Read back from the listener, because the option may be 0, which lets the system pick the
    // port.
    httpPort_ = frontDoor_->port();
    return true;
}

void Backend::stop() {
    // The front door is stopped but kept, so an explicit stop() followed by the destructor calls
    // its stop() twice. Before start() there is nothing to do.
    if (frontDoor_) frontDoor_->stop();
}

// Built anew for each request, so an edited bootup.json takes effect without a restart. Later
// settings replace earlier ones: first the defaults below, then the file, then the advert
// configuration.
std::string Backend::bootup() const {
    std::string base = url("");
    Value params = Value::object();
    params.set("login_url", base + "/login");
    params.set("login_url_afterConsent", base + "/login/consent");
    params.set("amf_smartGate_url", base + "/gateway");
    params.set("sfs_url", base + "/sfs/config.xml");
    params.set("register_log", base + "/log/register");
    params.set("flash_full_log", base + "/log/full");
    params.set("base_res_url", base + "/files/");
    params.set("analytics_url", base + "/collect");
    params.set("billing_url", base + "/billing");
    params.set("billing_public_key", billingKey_.publicKeyBase64());
    params.set("social_url", base + "/social");
    params.set("social_graph_url", base + "/social/graph/");
    params.set("fbook_appId", "loopback-bingo");
    params.set("fbook_perms", "email,public_profile,user_friends,publish_actions");
    params.set("fbook_appUrl", base + "/social/app");
    params.set("base_callback_url", base + "/social/callback");
    params.set("chips_pday", gifts_.allowances().chips);
    params.set("boost_pday", gifts_.allowances().boosters);
    params.set("keys_pday", gifts_.allowances().keys);
    // The data folder may add or replace parameters; "{base}" stands for this server's address.
    std::ifstream in(fs::path(options_.dataDir) / "bootup.json", std::ios::binary);
    if (in) {
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        replaceAll(text, "{base}", base);
        // Text that does not parse becomes an empty object and leaves the defaults as they are.
        Value extra = platform::Json::parseOr(text, Value::object());
        for (const auto& key : extra.keys())
            params.set(key, extra.get(key));
    }
    if (adsConfig_.isObject()) params.set("ads_chartBoost", adsConfig_);
    return platform::Json::stringify(params);
}

std::string Backend::clientConfig() const {
    std::ostringstream xml;
    // The port shown is the one from the options until setGamePort() replaces it; with the option
    // at 0 that call has to come before clients ask.
    xml << "<SmartFoxConfig><ip>" << options_.host << "</ip><port>" << gamePort_
        << "</port><zone>bingo</zone><debug>false</debug></SmartFoxConfig>";
    return xml.str();
}

// Works in two stages: the requested text is checked first, then the real location on disk. Both
// are needed, since text alone does not show where a link leads. An empty result stands for
// refused and for missing alike.
fs::path Backend::servedFile(const std::string& relative) const {
    // A zero byte would end the name early in system calls, and a backslash separates folders on
    // some platforms, so neither may get past the checks on path parts.
    if (relative.empty() || relative.find('\0') != std::string::npos || relative.find('\\') != std::string::npos)
        return {};
    fs::path rel(relative);
    if (rel.is_absolute()) return {};
    // Hidden entries (the billing key's folder among them) are never served.
    for (const auto& part : rel) {
        // Whole parts are compared, so "a..b" passes while "..", "." and ".billing" are refused at
        // any depth.
        if (part == ".." || part.string().starts_with(".")) return {};
    }
    auto under = [](const fs::path& folder, const fs::path& inside) -> fs::path {
        std::error_code ec;
        fs::path root = fs::canonical(folder, ec);
        if (ec) return {};
        // Resolves links and dot parts, and fails for a file that does not exist, which ends as an
        // empty path.
        fs::path file = fs::canonical(root / inside, ec);
        if (ec) return {};
        // Also refuses links that lead out of the folder.
        auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
        // The root must be used up part by part. With root /srv/data, the file /srv/database/x
        // differs at the second part and is refused, though a plain text prefix would match.
        // Folders are refused too.
        if (rootEnd != root.end() || !fs::is_regular_file(file, ec)) return {};
        return file;
    };
    fs::path file = under(options_.dataDir, rel);
    // The music is build output, not part of the data folder: sounds/ falls back to where it was made.
    if (file.empty() && !options_.soundsDir.empty() && rel.begin() != rel.end() && *rel.begin() == "sounds")
        file = under(options_.soundsDir, rel.lexically_relative("sounds"));
    return file;
}

void Backend::routes() {
    auto& s = router_;
    s.get("/bootup", [this](const HttpRequest&, HttpResponse& res) { res.set(bootup(), "application/json"); });
    s.post("/login", [this](const HttpRequest& req, HttpResponse& res) {
        // Parsed here instead of through formRoute(), because login also needs the sender's
        // address and formRoute() hands on only the form.
        const auto reply = login_.login(platform::net::UrlForm::parse(req.body), req.address);
        res.status = reply.status;
        res.set(reply.body, "application/json");
    });
    s.post("/login/consent", formRoute([this](const FormFields& form, HttpResponse& res) {
               const auto reply = login_.afterConsent(form);
               res.status = reply.status;
               res.set(reply.body, "application/json");
           }));
    s.post("/log/register", formRoute([this](const FormFields& form, HttpResponse& res) {
               const bool stored = logs_.append("register", form);
               res.status = stored ? 200 : 503;
               res.set(stored ? "ok" : "not stored", "text/plain");
           }));
    // A full log is large: only a signed-in player sends one, within its quota.
    s.postSigned("/log/full", formRoute([this](const FormFields& form, HttpResponse& res) {
                     const std::string userId = formField(form, "user_id");
                     // The id comes from the form and proves nothing by itself; the signature has
                     // to match before the id chooses whose quota and log are used.
                     if (!signer_.verify(userId, formField(form, "user_sig"))) {
                         res.status = 403;
                         res.set("no session", "text/plain");
                         return;
                     }
                     // Success returns from inside the switch. The other results only set a status
                     // and share the text below, so the client tells them apart by the code.
                     switch (logs_.appendFull(platform::Value(userId).toInt64(), form, clock_())) {
                         case LogStore::Stored::Ok:
                             res.set("ok", "text/plain");
                             return;
                         case LogStore::Stored::TooLarge:
                             res.status = 413;
                             break;
                         case LogStore::Stored::TooOften:
                             res.status = 429;
                             break;
                         case LogStore::Stored::Failed:
                             res.status = 503;
                             break;
                     }
                     res.set("not stored", "text/plain");
                 }));
    s.postSigned("/gateway", [this](const HttpRequest& req, HttpResponse& res) {
        // A view of the request's bytes without a copy; it is valid only while the request lives,
        // which covers the call below.
        std::span<const std::uint8_t> body(reinterpret_cast<const std::uint8_t*>(req.body.data()), req.body.size());
        std::string error;
        auto reply = gateway_.handle(body, &error);
        if (!reply) {
            res.status = 400;
            res.set("bad remoting packet: " + error, "text/plain");
            return;
        }
        res.set(std::string(reply->begin(), reply->end()), "application/x-amf");
    });
    s.post("/collect", [this](const HttpRequest& req, HttpResponse& res) {
        std::string error;
        // Only a negative result is an error: an empty list of hits stores 0 rows and is still
        // answered with "ok".
        if (collector_.store(req.body, &error) < 0) {
            res.status = 400;
            res.set("bad hits: " + error, "text/plain");
            return;
        }
        res.set("ok", "text/plain");
    });
    s.postSigned(
        "/billing/*",
        [this](const HttpRequest& req, HttpResponse& res) {
            // The part of the path matched by the star is the action, so "/billing/purchase"
            // passes "purchase". The list given with the route limits which actions get here.
            const auto reply = billing_.handle(req.matches[1], platform::net::UrlForm::parse(req.body));
            res.status = reply.status;
            res.set(reply.body, "application/json");
        },
        HttpRouter::oneOf({"status", "inventory", "purchase", "consume", "details"}));
    adNetwork_.addRoutes(s);
    ratings_.addRoutes(s);
    s.get("/sfs/config.xml",
          [this](const HttpRequest&, HttpResponse& res) { res.set(clientConfig(), "application/xml"); });
    social_.routes(s);
    s.get("/files/*", [this](const HttpRequest& req, HttpResponse& res) {
        fs::path file = servedFile(req.matches[1]);
        std::ifstream in(file, std::ios::binary);
        // A refused path and a missing file get the same 404, so the answer does not reveal which
        // it was.
        if (file.empty() || !in) {
            res.status = 404;
            return;
        }
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Set before the compression test, which decides by this type.
        res.contentType = contentType(file);
        if (Gzip::accepted(req.header("accept-encoding")) && Gzip::suits(res.contentType) && !content.empty()) {
            // An empty result means there is no compressed form to send, and the plain content
            // goes out below.
            if (const auto compressed = compressedFiles_.gzipped(file, content); !compressed->empty()) {
                res.body = *compressed;
                res.contentEncoding = "gzip";
                return;
            }
        }
        res.body = std::move(content);
    });
}

}  // namespace backend
