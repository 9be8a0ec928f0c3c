// Calls the remoting gateway as fast as it answers: first from one HTTP client, then from sixteen
// at once, each a signed-in guest sending batches of four "User.get" (as the app does at start-up),
// every batch with a new "comm_sig" so that none is answered from the replay cache; then sixteen
// clients ask the same door for a small plain document, which shows what the door itself costs.
// Prints
//   gateway calls/s 1 conn N 16 conn N
//   door requests/s N; a gateway request costs Nx a plain one
// and a line with the failed requests. Its figures depend on the machine's load, so take the best
// of a few runs.
// Usage: bench_GatewayCalls [seconds per step (5)]
#include "backend/Backend.h"
#include "platform/net/amf/AmfPacket.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using platform::Value;

struct Guest {
    std::string id;
    std::string signature;
};

std::string batch(const Guest& guest, long commSig) {
    Value meta = Value::array();
    meta.set("comm_sig", std::to_string(commSig));
    meta.set("user_id", guest.id);
    meta.set("user_sig", guest.signature);
    Value envelope = Value::array();
    envelope.set("meta", meta);
    envelope.set("requests", Value::array({Value::array({"User.get"}), Value::array({"User.get"}),
                                           Value::array({"User.get"}), Value::array({"User.get"})}));
    platform::net::AmfPacket packet;
    packet.messages.push_back({"Process.action", "/" + std::to_string(commSig), Value::array({envelope})});
    const auto bytes = packet.encode();
    return std::string(bytes.begin(), bytes.end());
}

// True when the reply holds the four answers, not a refusal.
bool answered(const std::string& body) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    const auto reply = platform::net::AmfPacket::decode(bytes);
    return reply && !reply->messages.empty() && reply->messages[0].body.get("response").length() == 4;
}

struct Tally {
    std::atomic<long> calls{0};
    std::atomic<long> failures{0};
    std::atomic<long> commSig{1};
};

// Calls a second with that many clients, each its own guest, for the given time.
double callsPerSecond(int port, const std::vector<Guest>& guests, int clients, int seconds, Tally& tally) {
    const long before = tally.calls;
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(10, 0);
            for (bool first = true; Clock::now() < end; first = false) {
                auto res = client.Post("/gateway", batch(guests[c], tally.commSig++), "application/x-amf");
                // The first answer of each client is read whole, so a refused session shows.
                if (!res || res->status != 200 || (first && !answered(res->body)))
                    ++tally.failures;
                else
                    tally.calls += 4;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    return static_cast<double>(tally.calls - before) / std::chrono::duration<double>(Clock::now() - start).count();
}

// Plain requests a second through the same door, with that many clients.
double plainPerSecond(int port, int clients, int seconds, Tally& tally) {
    std::atomic<long> answered{0};
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&] {
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(10, 0);
            while (Clock::now() < end) {
                auto res = client.Get("/sfs/config.xml");
                if (!res || res->status != 200)
                    ++tally.failures;
                else
                    ++answered;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    return static_cast<double>(answered) / std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 60) : 5;
    const auto folder = std::filesystem::temp_directory_path() / ("bench-gateway-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    constexpr int kMostClients = 16;
    double one = 0;
    double sixteen = 0;
    double plain = 0;
    Tally tally;
    {
        backend::BackendOptions options;
        options.db = (folder / "bench.sqlite").string();
        options.dataDir = folder.string();
        options.secret = "bench-secret";
        backend::Backend http(options);
        std::string error;
        if (!http.start(&error)) {
            std::cerr << "back end: " << error << '\n';
            return 1;
        }
        std::vector<Guest> guests;
        for (int i = 0; i < kMostClients; ++i) {
            const auto player = http.players().login("guest:gateway-" + std::to_string(i), "", "2026-12-28 00:00:00");
            const std::string id = std::to_string(player->id);
            guests.push_back({id, http.signer().sign(id)});
        }
        // A short warm-up opens the workers' database connections.
        callsPerSecond(http.httpPort(), guests, kMostClients, 1, tally);
        one = callsPerSecond(http.httpPort(), guests, 1, seconds, tally);
        sixteen = callsPerSecond(http.httpPort(), guests, kMostClients, seconds, tally);
        plain = plainPerSecond(http.httpPort(), kMostClients, seconds, tally);
        http.stop();
    }
    std::printf("gateway calls/s 1 conn %.0f 16 conn %.0f\n", one, sixteen);
    // Four calls a gateway request.
    std::printf("door requests/s %.0f; a gateway request costs %.2fx a plain one\n", plain,
                sixteen > 0 ? plain / (sixteen / 4) : 0.0);
    std::printf("failed requests %ld; 16 conn / 1 conn %.1fx\n", tally.failures.load(), one > 0 ? sixteen / one : 0.0);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
