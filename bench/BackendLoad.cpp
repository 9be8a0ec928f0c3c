// Loads the loopback back end as a busy evening would: game-server players play round after round
// at fast timings, each buying a card a round, daubing every called number and claiming its bingos,
// while HTTP clients log in and call the remoting gateway as fast as they are answered. Runs for a
// bounded time on loopback only, then prints one line:
//   players N rounds/min R msg p99 N ms http p99 N ms logins/s N
// and a second with the slowest and fastest player's rounds, the rounds players had no cards for
// once they had started (0 when every player keeps the rooms' pace), how far apart the players of a
// room read each call (p99), and the gateway's calls a second; a third gives the share of a core
// each game-server thread took (the zone, each room thread, the socket threads, the ledger), the
// whole process's and the players' process's. Above 1,000 players, 1,000 others play the same time first on a game
// server of their own, their three lines come first, and a last line compares the two:
//   msg p99 N / 1000 players R x
// The players run in a second process, this program started with "--farm", so that each process
// holds one end of the sockets: 10,000 players are 20,000 descriptors in all. A load thread plays
// at most 125 of them (with at least 8 threads), so that more players do not make each one's
// reading slower.
// Usage: bench_BackendLoad [players (1000)] [seconds (30)] [HTTP client threads (4)] [room threads (4)]
#include "backend/Backend.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "backend/gameserver/GameServer.h"
#include "platform/net/amf/AmfPacket.h"
#include "platform/net/gameserver/ExtensionMessage.h"
#include "platform/net/gameserver/FramedConnection.h"
#include "platform/net/gameserver/SystemMessage.h"
#include "platform/value/Json.h"
#include "rules/services/sfs/ZoneLoginPassword.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using platform::Value;
using platform::net::gameserver::ExtensionMessage;
using platform::net::gameserver::FramedConnection;
using platform::net::gameserver::SystemMessage;

constexpr const char* kZonePassword = "bench-zone";
// The players one load thread plays at most: each thread reads its players' sockets in turn, so
// with more of them a player's answer waits behind the others' news and the run measures the farm.
constexpr int kPlayersPerFarmThread = 125;
constexpr int kMinFarmThreads = 8;
// The players the larger runs are compared with.
constexpr int kBaselinePlayers = 1000;

// One room type that wins on a full column.
const std::string kSettings = R"(<settings>
  <patterns><pattern id="c0" patterns="0,1,2,3,4"/><pattern id="c1" patterns="5,6,7,8,9"/>
    <pattern id="c2" patterns="10,11,12,13,14"/><pattern id="c3" patterns="15,16,17,18,19"/>
    <pattern id="c4" patterns="20,21,22,23,24"/></patterns>
  <rooms><room id="1"><sfs_infs><sfs_inf id="a" sfs_id="bench" no_cols="5" no_rows="5" chips="1"/></sfs_infs>
    <patterns><pattern id="1" pat_id="c0"/><pattern id="2" pat_id="c1"/><pattern id="3" pat_id="c2"/>
      <pattern id="4" pat_id="c3"/><pattern id="5" pat_id="c4"/></patterns></room></rooms>
</settings>)";

backend::RoundTimings fastTimings() {
    backend::RoundTimings t;
    t.startCountDownSeconds = 2;
    t.endCountDownSeconds = 2;
    t.countDownStepMs = 100;
    t.callIntervalMs = 100;
    t.pauseBetweenRoundsMs = 500;
    return t;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

// A player that buys a card for every round, daubs what is called and claims complete columns.
// Players of one load thread share its event loop, as a client farm would, and speak the
// game-server protocol through the client library's framing and message formats.
class Player {
public:
    Player(asio::io_context& io, std::uint16_t port, std::string userId, std::string password)
        : userId_(std::move(userId)),
          password_(std::move(password)) {
        asio::ip::tcp::socket socket(io);
        socket.connect({asio::ip::address_v4::loopback(), port});
        connection_ = std::make_shared<FramedConnection>(std::move(socket));
        connection_->start([this](const std::string& text) { onText(text); }, [](const std::string&) {});
        connection_->send(SystemMessage::make("verChk", 0, "<ver v='165' />"));
    }

    int rounds() const { return rounds_; }
    int refused() const { return refused_; }
    // Rounds of the room, from the first this player was dealt cards for, that it had no cards for.
    int missedRounds() const {
        return static_cast<int>(
            std::count_if(roundsRun_.begin(), roundsRun_.end(), [&](int round) { return !roundsDealt_.count(round); }));
    }
    std::vector<double>& latencies() { return latencies_; }
    // When each called number reached this player, under its room, round and number.
    const std::vector<std::pair<std::uint64_t, Clock::time_point>>& calls() const { return calls_; }
    void close() { connection_->close("done"); }

private:
    void send(const std::string& code, const Value& params) {
        connection_->send(ExtensionMessage::request(extension_, code, roomId_, params));
    }

    void onText(const std::string& text) {
        if (text.front() != '<') {
            // Most of the traffic is other players' news; only what a player acts on is parsed, so
            // that the farm measures the server rather than itself.
            if (!wanted(codeOf(text))) return;
            if (auto data = ExtensionMessage::parseResponse(text)) onMessage(*data);
            return;
        }
        const auto message = SystemMessage::parse(text);
        if (!message) return;
        const auto& action = message->action();
        if (action == "apiOK") {
            connection_->send(SystemMessage::make("login", 0,
                                                  "<login z='bingo'><nick>" + SystemMessage::cdata(userId_) +
                                                      "</nick><pword>" + SystemMessage::cdata(password_) +
                                                      "</pword></login>"));
        } else if (action == "logOK") {
            connection_->send(SystemMessage::make("getRmList", -1));
        } else if (action == "rmList") {
            auto params = Value::object();
            params.set("0", Value("bench"));
            params.set("1", Value("pc"));
            params.set("2", Value(20));
            params.set("3", Value(-1));
            send("qdz30", params);
        }
    }

    static std::string_view codeOf(const std::string& text) {
        static constexpr std::string_view kKey = "\"aevt\":\"";
        const auto at = text.find(kKey);
        if (at == std::string::npos) return {};
        const auto start = at + kKey.size();
        const auto end = text.find('"', start);
        return end == std::string::npos ? std::string_view() : std::string_view(text).substr(start, end - start);
    }
    static bool wanted(std::string_view code) {
        for (std::string_view handled : {"qdz30", "rae24", "rae19", "rae05", "rae11", "rae25", "rae10", "rae08"})
            if (code == handled) return true;
        return false;
    }

    void buy() {
        auto params = Value::object();
        params.set("cards", Value(1));
        send("rae10", params);
    }

    void onMessage(const Value& data) {
        const std::string code = data.get("aevt").toString();
        if (code == "qdz30") {
            if (!data.get("xt_name").toString().empty()) extension_ = data.get("xt_name").toString();
            if (data.get("room_id").isNumber()) roomId_ = data.get("room_id").toInt();
        } else if (code == "rae24") {
            buy();
        } else if (code == "rae19") {
            numbers_.clear();
            marked_.assign(25, false);
            daubsSent_ = 0;
            claimed_ = false;
            for (const auto& n : data.get("cards").at(0).get("card_nums").elements())
                numbers_.push_back(n.toInt());
            roundsDealt_.insert(data.get("ur_game_id").toInt());
            firstDealt_ = std::min(firstDealt_, data.get("ur_game_id").toInt());
        } else if (code == "rae05") {
            const int number = data.get("new_number").toInt();
            const int round = data.get("st_game_id").toInt();
            calls_.emplace_back((static_cast<std::uint64_t>(roomId_) << 40) | (static_cast<std::uint64_t>(round) << 8) |
                                    static_cast<std::uint64_t>(number & 0xff),
                                Clock::now());
            if (round >= firstDealt_) roundsRun_.insert(round);
            for (std::size_t pos = 0; pos < numbers_.size(); ++pos) {
                if (numbers_[pos] != number) continue;
                auto params = Value::object();
                params.set("cid", Value(0));
                params.set("pos", Value(static_cast<int>(pos)));
                // The card's marks before this one, as the game counts them.
                params.set("seq", Value(daubsSent_++));
                params.set("markWild", Value(false));
                sent_[pos] = Clock::now();
                send("rae11", params);
            }
        } else if (code == "rae11") {
            const int pos = data.get("pos").toInt();
            if (pos < 0 || pos >= 25 || numbers_.empty()) return;
            latencies_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent_[pos]).count());
            marked_[pos] = true;
            const int column = pos / 5;
            bool full = true;
            for (int row = 0; row < 5; ++row)
                full = full && marked_[column * 5 + row];
            if (full && !claimed_) {
                claimed_ = true;
                auto params = Value::object();
                params.set("cid", Value(0));
                send("rae12", params);
            }
        } else if (code == "rae25") {
            ++rounds_;
            buy();
        } else if (code == "rae10") {
            // A purchase the round could no longer take is asked for again at the round's end.
            retry_ = data.get("ur_game_id").toInt() < 0;
            if (retry_) ++refused_;
        } else if (code == "rae08" && retry_) {
            retry_ = false;
            buy();
        }
    }

    std::shared_ptr<FramedConnection> connection_;
    std::string userId_;
    std::string password_;
    std::string extension_ = "BingoZoneExt";
    int roomId_ = 0;
    std::vector<int> numbers_;
    std::vector<bool> marked_;
    Clock::time_point sent_[25];
    int daubsSent_ = 0;
    bool claimed_ = false;
    bool retry_ = false;
    int refused_ = 0;
    int rounds_ = 0;
    int firstDealt_ = std::numeric_limits<int>::max();
    std::set<int> roundsDealt_;
    std::set<int> roundsRun_;
    std::vector<double> latencies_;
    std::vector<std::pair<std::uint64_t, Clock::time_point>> calls_;
};

Value Json(const std::string& text) {
    return platform::Json::parseOr(text, Value::object());
}

struct HttpLoad {
    std::atomic<long> logins{0};
    std::atomic<long> gatewayCalls{0};
    std::atomic<long> failures{0};
    std::mutex mutex;
    std::vector<double> latencies;
};

// Logs in a new guest, then calls the gateway with batches of four until the next login is due.
void httpClient(int port, int index, Clock::time_point end, HttpLoad& load) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10, 0);
    std::vector<double> latencies;
    const auto timed = [&](auto request) {
        const auto start = Clock::now();
        auto res = request();
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!res || res->status != 200) ++load.failures;
        return res;
    };
    for (int n = 0; Clock::now() < end; ++n) {
        const std::string device = "bench-http-" + std::to_string(index) + "-" + std::to_string(n);
        const httplib::Params guest{{"type", "guest"}, {"net_usr_id", device}, {"device_id", device}};
        auto first = timed([&] { return client.Post("/login", guest); });
        if (!first) continue;
        const std::string userId = Json(first->body).get("user_id").toString();
        auto consent = guest;
        consent.emplace("show_consent", "1");
        consent.emplace("user_id", userId);
        auto done = timed([&] { return client.Post("/login/consent", consent); });
        if (!done) continue;
        ++load.logins;
        const std::string signature = Json(done->body).get("user_sig").toString();
        for (int batch = 1; batch <= 20 && Clock::now() < end; ++batch) {
            Value meta = Value::array();
            meta.set("comm_sig", std::to_string(batch));
            meta.set("user_id", userId);
            meta.set("user_sig", signature);
            Value envelope = Value::array();
            envelope.set("meta", meta);
            envelope.set("requests", Value::array({Value::array({"User.get"}), Value::array({"User.get"}),
                                                   Value::array({"User.get"}), Value::array({"User.get"})}));
            platform::net::AmfPacket packet;
            packet.messages.push_back({"Process.action", "/" + std::to_string(batch), Value::array({envelope})});
            const auto bytes = packet.encode();
            const std::string body(bytes.begin(), bytes.end());
            if (timed([&] { return client.Post("/gateway", body, "application/x-amf"); })) load.gatewayCalls += 4;
        }
    }
    std::lock_guard lock(load.mutex);
    load.latencies.insert(load.latencies.end(), latencies.begin(), latencies.end());
}

// Lets the process hold as many descriptors as the system allows it.
void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// CPU seconds of each thread of this process, by thread id: its name and time.
std::map<int, std::pair<std::string, double>> threadTimes() {
    std::map<int, std::pair<std::string, double>> times;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        std::ifstream file(task.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto open = stat.find('(');
        const auto close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        // After the name: state, then 10 fields before utime and stime.
        std::vector<std::string> fields;
        std::string field;
        for (char c : stat.substr(close + 2)) {
            if (c != ' ') {
                field += c;
                continue;
            }
            fields.push_back(field);
            field.clear();
        }
        if (fields.size() < 13) continue;
        const double seconds = (std::stod(fields[11]) + std::stod(fields[12])) / tick;
        times[std::stoi(task.path().filename().string())] = {stat.substr(open + 1, close - open - 1), seconds};
    }
    return times;
}

double cpuSeconds(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The players of the run, in a process of their own: prints one line of figures for the parent,
// "farm rounds seconds slowest fastest missed refused daubs msg-p99 spread-p99 cpu-seconds".
int runFarm(std::uint16_t port, int seconds, const std::string& accountsFile) {
    raiseOpenFileLimit();
    std::vector<std::pair<std::string, std::string>> accounts;
    std::ifstream file(accountsFile);
    for (std::string id, password; file >> id >> password;)
        accounts.emplace_back(id, password);
    const int players = static_cast<int>(accounts.size());
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    std::mutex mutex;
    std::vector<double> messageLatencies;
    std::vector<int> rounds;
    int refusedPurchases = 0;
    int missedRounds = 0;
    std::vector<std::pair<std::uint64_t, Clock::time_point>> calls;
    std::vector<std::thread> threads;
    const int farmThreads = std::max(kMinFarmThreads, (players + kPlayersPerFarmThread - 1) / kPlayersPerFarmThread);
    for (int t = 0; t < farmThreads; ++t) {
        threads.emplace_back([&, t] {
            asio::io_context io;
            std::vector<std::unique_ptr<Player>> mine;
            for (int i = t; i < players; i += farmThreads)
                mine.push_back(std::make_unique<Player>(io, port, accounts[i].first, accounts[i].second));
            while (Clock::now() < end)
                io.run_for(std::chrono::milliseconds(100));
            std::lock_guard lock(mutex);
            for (auto& player : mine) {
                rounds.push_back(player->rounds());
                refusedPurchases += player->refused();
                missedRounds += player->missedRounds();
                calls.insert(calls.end(), player->calls().begin(), player->calls().end());
                messageLatencies.insert(messageLatencies.end(), player->latencies().begin(), player->latencies().end());
                player->close();
            }
            io.poll();
        });
    }
    for (auto& thread : threads)
        thread.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    long totalRounds = 0;
    for (int r : rounds)
        totalRounds += r;
    // A call leaves the server for everyone in its room at once: its delay to a player is taken
    // from the first player who read it.
    std::unordered_map<std::uint64_t, Clock::time_point> firstRead;
    for (const auto& [call, at] : calls) {
        auto [first, added] = firstRead.emplace(call, at);
        if (!added && at < first->second) first->second = at;
    }
    std::vector<double> pushLatencies;
    pushLatencies.reserve(calls.size());
    for (const auto& [call, at] : calls)
        pushLatencies.push_back(std::chrono::duration<double, std::milli>(at - firstRead[call]).count());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("farm %ld %.3f %d %d %d %d %zu %.3f %.3f %.3f\n", totalRounds, elapsed,
                rounds.empty() ? 0 : *std::min_element(rounds.begin(), rounds.end()),
                rounds.empty() ? 0 : *std::max_element(rounds.begin(), rounds.end()), missedRounds, refusedPurchases,
                messageLatencies.size(), percentile(messageLatencies, 0.99), percentile(pushLatencies, 0.99),
                cpuSeconds(usage));
    return 0;
}

// The figures of one run of the players, with the HTTP load beside them.
struct Stage {
    int players = 0;
    long totalRounds = 0;
    double farmSeconds = 0, messageP99 = 0, spreadP99 = 0, httpP99 = 0, elapsed = 0, farmCpuSeconds = 0;
    int slowest = 0, fastest = 0, missedRounds = 0, refusedPurchases = 0;
    std::size_t daubs = 0;
    long logins = 0, gatewayCalls = 0, httpFailures = 0;
    std::string shares;
};

// Plays the accounts on a game server of their own for the seconds given, from a second process of
// this program; false when that process gave no figures.
bool runStage(backend::Backend& http, const std::shared_ptr<backend::DatabaseLedger>& ledger,
              const std::vector<std::pair<std::string, std::string>>& accounts, const std::string& program,
              const std::filesystem::path& folder, int seconds, int httpThreads, int roomThreads, Stage& stage) {
    backend::GameServerOptions game;
    game.password = kZonePassword;
    game.signer = http.signer();
    game.settingsXml = kSettings;
    game.timings = fastTimings();
    game.seed = 5;
    game.ledger = ledger;
    game.roomThreads = roomThreads;
    backend::GameServer server(game);
    std::string error;
    if (!server.start(&error)) {
        std::cerr << "game server: " << error << '\n';
        return false;
    }
    const auto accountsFile = folder / ("accounts-" + std::to_string(accounts.size()) + ".txt");
    {
        std::ofstream file(accountsFile);
        for (const auto& [id, password] : accounts)
            file << id << ' ' << password << '\n';
    }
    const std::string farmCommand = "'" + program + "' --farm " + std::to_string(server.port()) + " " +
                                    std::to_string(seconds) + " '" + accountsFile.string() + "'";

    const auto before = threadTimes();
    rusage usageBefore{};
    getrusage(RUSAGE_SELF, &usageBefore);
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    FILE* farm = popen(farmCommand.c_str(), "r");
    if (!farm) {
        std::cerr << "cannot start the players' process\n";
        return false;
    }
    std::vector<std::thread> threads;
    HttpLoad load;
    for (int t = 0; t < httpThreads; ++t)
        threads.emplace_back([&, t] { httpClient(http.httpPort(), t, end, load); });
    char line[512] = {};
    const bool answered = std::fgets(line, sizeof line, farm) != nullptr;
    const int farmStatus = pclose(farm);
    for (auto& thread : threads)
        thread.join();
    stage.elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const auto after = threadTimes();
    rusage usageAfter{};
    getrusage(RUSAGE_SELF, &usageAfter);
    server.stop();

    stage.players = static_cast<int>(accounts.size());
    stage.httpP99 = percentile(load.latencies, 0.99);
    stage.logins = load.logins;
    stage.gatewayCalls = load.gatewayCalls;
    stage.httpFailures = load.failures;
    // Per cent of one core over the run: the game server's threads one by one, then the whole
    // process, its HTTP clients included.
    stage.shares = "cpu % of a core:";
    for (const auto& [tid, named] : after) {
        if (named.first.rfind("game-", 0) != 0) continue;
        const auto earlier = before.find(tid);
        const double used = named.second - (earlier == before.end() ? 0.0 : earlier->second.second);
        char share[64];
        std::snprintf(share, sizeof share, " %s %.0f", named.first.c_str(), 100.0 * used / stage.elapsed);
        stage.shares += share;
    }
    char process[64];
    std::snprintf(process, sizeof process, "; process %.0f",
                  100.0 * (cpuSeconds(usageAfter) - cpuSeconds(usageBefore)) / stage.elapsed);
    stage.shares += process;
    if (!answered || farmStatus != 0 ||
        std::sscanf(line, "farm %ld %lf %d %d %d %d %zu %lf %lf %lf", &stage.totalRounds, &stage.farmSeconds,
                    &stage.slowest, &stage.fastest, &stage.missedRounds, &stage.refusedPurchases, &stage.daubs,
                    &stage.messageP99, &stage.spreadP99, &stage.farmCpuSeconds) != 10) {
        std::cerr << "the players' process gave no figures: " << line << '\n';
        return false;
    }
    return true;
}

void print(const Stage& stage) {
    const double roundsPerMinute = static_cast<double>(stage.totalRounds) / stage.players / (stage.farmSeconds / 60.0);
    std::printf("players %d rounds/min %.1f msg p99 %.1f ms http p99 %.1f ms logins/s %.0f\n", stage.players,
                roundsPerMinute, stage.messageP99, stage.httpP99, static_cast<double>(stage.logins) / stage.elapsed);
    std::printf("slowest player rounds %d fastest %d; rounds missed %d; call spread p99 %.1f ms; gateway calls/s %.0f; "
                "http failures %ld; daubs %zu; purchases refused %d\n",
                stage.slowest, stage.fastest, stage.missedRounds, stage.spreadP99,
                static_cast<double>(stage.gatewayCalls) / stage.elapsed, stage.httpFailures, stage.daubs,
                stage.refusedPurchases);
    std::printf("%s; players' process %.0f\n", stage.shares.c_str(), 100.0 * stage.farmCpuSeconds / stage.farmSeconds);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string_view(argv[1]) == "--farm")
        return runFarm(static_cast<std::uint16_t>(std::atoi(argv[2])), std::atoi(argv[3]), argv[4]);
    raiseOpenFileLimit();
    const int players = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int seconds = argc > 2 ? std::clamp(std::atoi(argv[2]), 5, 120) : 30;
    const int httpThreads = argc > 3 ? std::clamp(std::atoi(argv[3]), 0, 64) : 4;
    const int roomThreads = argc > 4 ? std::clamp(std::atoi(argv[4]), 1, 64) : backend::GameServerOptions().roomThreads;
    // Above the baseline, its players play first on the same machine, for the ratio of the two.
    const int baseline = players > kBaselinePlayers ? kBaselinePlayers : 0;
    const auto folder = std::filesystem::temp_directory_path() / ("bench-backend-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);

    backend::BackendOptions options;
    options.db = (folder / "bench.sqlite").string();
    options.dataDir = folder.string();
    options.secret = "bench-secret";
    options.httpLimits.maxConnectionsPerAddress = 1000;
    // Its HTTP clients make a new guest at every turn, all from this machine.
    options.newPlayerLimits = {};
    backend::Backend http(options);
    std::string error;
    if (!http.start(&error)) {
        std::cerr << "back end: " << error << '\n';
        return 1;
    }
    auto ledger = std::make_shared<backend::DatabaseLedger>(http.database());
    ledger->createTables();

    // Each stage has players of its own, so that no purchase of one meets a record of the other.
    std::vector<std::pair<std::string, std::string>> accounts;
    for (int i = 0; i < baseline + players; ++i) {
        const auto player = http.players().login("guest:bench-" + std::to_string(i), "", "2026-12-28 00:00:00");
        const std::string id = std::to_string(player->id);
        accounts.emplace_back(id, core::ZoneLoginPassword::compose(kZonePassword, http.signer().sign(id)));
    }
    const std::vector<std::pair<std::string, std::string>> baselineAccounts(accounts.begin(),
                                                                            accounts.begin() + baseline);
    const std::vector<std::pair<std::string, std::string>> stageAccounts(accounts.begin() + baseline, accounts.end());

    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string program = ec ? std::string(argv[0]) : self.string();
    Stage first, stage;
    bool ran = baseline == 0 ||
               runStage(http, ledger, baselineAccounts, program, folder, seconds, httpThreads, roomThreads, first);
    if (ran && baseline > 0) print(first);
    ran = ran && runStage(http, ledger, stageAccounts, program, folder, seconds, httpThreads, roomThreads, stage);
    if (ran) print(stage);
    if (ran && baseline > 0)
        std::printf("msg p99 %d / %d players %.2fx\n", players, baseline,
                    first.messageP99 > 0 ? stage.messageP99 / first.messageP99 : 0.0);
    http.stop();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ran ? 0 : 1;
}
