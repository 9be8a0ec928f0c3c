// Plays 20 whole offline rounds on the real buy-card and game screens, headless on the virtual
// clock, and prints the resident memory after rounds 5 and 20 and the peak: memory a round leaves
// behind shows as growth from round 5 to round 20.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "backend/gameserver/GameScreenRoundFixture.h"

namespace {

constexpr int kRounds = 20;

// A figure of /proc/self/status ("VmRSS", "VmHWM") in MB.
double statusMegabytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(name + ":", 0) == 0) return std::stod(line.substr(name.size() + 1)) / 1024.0;
    }
    return 0;
}

class RoundMemory : public bingo::testing::GameScreenRoundFixture {
protected:
    bool offline() const override { return true; }

    // Offline too, the room is joined on the loopback game server, whose thread answers in real
    // time: until the buy-card screen shows, the virtual clock keeps no faster than real time, so
    // that the entry's own time-out lapses only when the answer really takes that long (pump()
    // steps offline at full speed and passes it in moments on a loaded machine).
    bool joined() {
        for (int i = 0; i < 60000 && !buyCardView(); ++i) {
            const auto before = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto passed =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before);
            host.advance(std::min<std::int64_t>(100, passed.count()));
            http.poll();
            core::HttpLoads::httpClient().poll();
        }
        return buyCardView() != nullptr;
    }
};

TEST_F(RoundMemory, TwentyRounds) {
    enter("room_5_card4");
    ASSERT_TRUE(joined()) << "the join opens the buy-card screen";
    double afterFifth = 0;
    for (int round = 1; round <= kRounds; ++round) {
        ASSERT_TRUE(pump([&] { return buyCardView() && buyCardView()->currentState() == 0; })) << round;
        // Enough chips for four cards every round, whatever the last one paid.
        if (player->chips() < 40) player->setChips(key, 1000);
        tap(*buyCardView()->cardBuyState()->slots()[(round - 1) % 4]);
        ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "round " << round << " starts";
        playRound(summaries.size());
        player->setChips(key, summaries.back().get("chips").toInt());
        ASSERT_TRUE(pump([&] { return buyCardView() != nullptr && screen() == nullptr; }))
            << "round " << round << " ends";
        if (round == 5) afterFifth = statusMegabytes("VmRSS");
    }
    const double afterLast = statusMegabytes("VmRSS");
    std::printf("resident after round 5: %.1f MB\nresident after round %d: %.1f MB\ngrowth: %.1f MB\npeak %.0f MB\n",
                afterFifth, kRounds, afterLast, afterLast - afterFifth, statusMegabytes("VmHWM"));
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
