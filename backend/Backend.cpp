#include "backend/Backend.h"

#include "backend/PlayerRecord.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/net/UrlForm.h"
#include "platform/value/Json.h"

namespace backend {

namespace {

namespace fs = std::filesystem;
using platform::Value;

// The full log is up to 4 MiB of text, URL-encoded.
constexpr std::size_t kMaxPayload = 16u << 20;

using FormHandler = std::function<void(const FormFields&, httplib::Response&)>;

// A POST route that reads its form itself, so large forms (the full log) are not refused.
httplib::Server::HandlerWithContentReader formRoute(FormHandler handle) {
    return [handle = std::move(handle)](const httplib::Request&, httplib::Response& res,
                                        const httplib::ContentReader& reader) {
        std::string body;
        bool tooLarge = false;
        reader([&](const char* data, std::size_t length) {
            tooLarge = body.size() + length > kMaxPayload;
            if (!tooLarge) body.append(data, length);
            return !tooLarge;
        });
        if (tooLarge) {
            res.status = 413;
            return;
        }
        handle(platform::net::UrlForm::parse(body), res);
    };
}

std::string dateText(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

std::string contentType(const fs::path& file) {
    static const std::map<std::string, std::string> types = {
        {".xml", "application/xml"}, {".json", "application/json"}, {".png", "image/png"}, {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},     {".mp3", "audio/mpeg"},        {".wav", "audio/wav"}, {".txt", "text/plain"}};
    auto it = types.find(file.extension().string());
    return it == types.end() ? "application/octet-stream" : it->second;
}

platform::Value loadAdsConfig(const std::string& path) {
    if (path.empty()) return platform::Value(nullptr);
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::Json::parseOr(text, platform::Value(nullptr));
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::int64_t Backend::systemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Backend::Backend(BackendOptions options, Clock clock)
    : options_(std::move(options)),
      clock_(std::move(clock)),
      db_(options_.db),
      players_(db_),
      logs_(db_),
      bonuses_(db_, players_),
      collections_(db_),
      signer_(options_.secret.empty() ? SessionSigner::randomSecret() : options_.secret),
      social_(
          db_, [this] { return clock_(); }, [this] { return url(""); }),
      gifts_(db_, [this] { return clock_(); }),
      login_(
          players_, signer_, [this] { return dateText(clock_()); },
          [this](const std::string& userId) { gateway_.sessionStarted(userId); }),
      adsConfig_(loadAdsConfig(options_.adsConfig)),
      adRewards_(players_, [this] { return adsConfig_; }),
      adNetwork_([this](const std::string& customId,
                        const std::string& location) { return adRewards_.viewCompleted(customId, location); },
                 [this] { return adNetworkClock_(); }),
      gateway_(players_, signer_, [this] { return clock_(); }),
      collector_(db_),
      deviceRewards_(db_, players_),
      catalog_(db_),
      billing_(db_, catalog_, signer_, billingKey_, [this] { return clock_(); }),
      store_(db_, players_, catalog_, billing_),
      server_(std::make_unique<httplib::Server>()),
      gamePort_(options_.gamePort) {
    PlayerRecord::setLevelStep(options_.levelStep);
    gateway_.attachBonuses(&bonuses_);
    login_.setSocialCheck([this](const std::string& account, const std::string& token) {
        return social_.tokenBelongsTo(token, account);
    });
    gateway_.setGifts(&gifts_);
    gateway_.setAdRewards(&adRewards_);
}

Backend::~Backend() {
    stop();
}

std::string Backend::url(const std::string& path) const {
    return "http://" + options_.host + ":" + std::to_string(httpPort_) + path;
}

bool Backend::start(std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (!db_.ok()) return fail("database: " + db_.error());
    if (!players_.createTables() || !logs_.createTables() || !collections_.createTables() || !bonuses_.createTables() ||
        !social_.createTables())
        return fail("database: " + db_.error());
    {
        std::ifstream settings(std::filesystem::path(options_.dataDir) / "settings" / "game_setup.xml",
                               std::ios::binary);
        const std::string xml((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
        if (!xml.empty() && !collections_.loadSettings(xml)) return fail("settings: the game settings do not parse");
    }
    gateway_.setCollections(&collections_);
    if (!collector_.createTables() || !deviceRewards_.createTables()) return fail("database: " + db_.error());
    gateway_.addCall("Feeds.collect",
                     [this](const Value& p, std::int64_t user) { return deviceRewards_.collectLink(user, p); });
    gateway_.addCall("Feeds.collDeviceNotiRwd",
                     [this](const Value& p, std::int64_t user) { return deviceRewards_.collectPush(user, p); });
    if (!catalog_.createTables() || !billing_.createTables()) return fail("database: " + db_.error());
    std::string keyError;
    const fs::path keyFile = options_.billingKey.empty() ? fs::path(options_.dataDir) / ".billing" / "billing_key.pem"
                                                         : fs::path(options_.billingKey);
    if (!billingKey_.open(keyFile, &keyError)) return fail(keyError);
    gateway_.setStore(&store_);
    routes();
    // The workers listen on an inner loopback port; the front door takes the public one and hands
    // them only requests it has read whole.
    const int inner = server_->bind_to_any_port("127.0.0.1");
    if (inner <= 0) return fail("cannot listen on the loopback address");
    const int workers = std::max(1, options_.httpLimits.maxInFlight);
    server_->new_task_queue = [workers] { return new httplib::ThreadPool(static_cast<std::size_t>(workers)); };
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only reaches a server whose accept loop runs, so wait for it.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frontDoor_ = std::make_unique<HttpFrontDoor>(options_.httpLimits, static_cast<std::uint16_t>(inner));
    std::string why;
    if (!frontDoor_->start(options_.host, static_cast<std::uint16_t>(options_.httpPort), &why)) {
        stop();
        return fail(why);
    }
    httpPort_ = frontDoor_->port();
    return true;
}

void Backend::stop() {
    if (!thread_.joinable()) return;
    if (frontDoor_) frontDoor_->stop();
    server_->stop();
    thread_.join();
}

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
        Value extra = platform::Json::parseOr(text, Value::object());
        for (const auto& key : extra.keys())
            params.set(key, extra.get(key));
    }
    if (adsConfig_.isObject()) params.set("ads_chartBoost", adsConfig_);
    return platform::Json::stringify(params);
}

std::string Backend::clientConfig() const {
    std::ostringstream xml;
    xml << "<SmartFoxConfig><ip>" << options_.host << "</ip><port>" << gamePort_
        << "</port><zone>bingo</zone><debug>false</debug></SmartFoxConfig>";
    return xml.str();
}

fs::path Backend::servedFile(const std::string& relative) const {
    if (relative.empty() || relative.find('\0') != std::string::npos || relative.find('\\') != std::string::npos)
        return {};
    fs::path rel(relative);
    if (rel.is_absolute()) return {};
    // Hidden entries (the billing key's folder among them) are never served.
    for (const auto& part : rel) {
        if (part == ".." || part.string().starts_with(".")) return {};
    }
    auto under = [](const fs::path& folder, const fs::path& inside) -> fs::path {
        std::error_code ec;
        fs::path root = fs::canonical(folder, ec);
        if (ec) return {};
        fs::path file = fs::canonical(root / inside, ec);
        if (ec) return {};
        // Also refuses links that lead out of the folder.
        auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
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
    auto& s = *server_;
    s.set_payload_max_length(kMaxPayload);
    // One request per connection, so that stopping never waits for an idle keep-alive.
    s.set_keep_alive_max_count(1);
    s.Get("/bootup",
          [this](const httplib::Request&, httplib::Response& res) { res.set_content(bootup(), "application/json"); });
    s.Post("/login", formRoute([this](const FormFields& form, httplib::Response& res) {
               const auto reply = login_.login(form);
               res.status = reply.status;
               res.set_content(reply.body, "application/json");
           }));
    s.Post("/login/consent", formRoute([this](const FormFields& form, httplib::Response& res) {
               const auto reply = login_.afterConsent(form);
               res.status = reply.status;
               res.set_content(reply.body, "application/json");
           }));
    s.Post("/log/register", formRoute([this](const FormFields& form, httplib::Response& res) {
               logs_.append("register", form);
               res.set_content("ok", "text/plain");
           }));
    s.Post("/log/full", formRoute([this](const FormFields& form, httplib::Response& res) {
               logs_.append("full", form);
               res.set_content("ok", "text/plain");
           }));
    s.Post("/gateway", [this](const httplib::Request& req, httplib::Response& res) {
        std::span<const std::uint8_t> body(reinterpret_cast<const std::uint8_t*>(req.body.data()), req.body.size());
        std::string error;
        auto reply = gateway_.handle(body, &error);
        if (!reply) {
            res.status = 400;
            res.set_content("bad remoting packet: " + error, "text/plain");
            return;
        }
        res.set_content(std::string(reply->begin(), reply->end()), "application/x-amf");
    });
    s.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
        std::string error;
        if (collector_.store(req.body, &error) < 0) {
            res.status = 400;
            res.set_content("bad hits: " + error, "text/plain");
            return;
        }
        res.set_content("ok", "text/plain");
    });
    s.Post("/billing/(status|inventory|purchase|consume|details)",
           [this](const httplib::Request& req, httplib::Response& res) {
               const auto reply = billing_.handle(req.matches[1].str(), platform::net::UrlForm::parse(req.body));
               res.status = reply.status;
               res.set_content(reply.body, "application/json");
           });
    adNetwork_.addRoutes(s);
    s.Get("/sfs/config.xml", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(clientConfig(), "application/xml");
    });
    social_.routes(s);
    s.Get("/files/(.+)", [this](const httplib::Request& req, httplib::Response& res) {
        fs::path file = servedFile(req.matches[1].str());
        std::ifstream in(file, std::ios::binary);
        if (file.empty() || !in) {
            res.status = 404;
            return;
        }
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        res.set_content(content, contentType(file));
    });
}

}  // namespace backend
