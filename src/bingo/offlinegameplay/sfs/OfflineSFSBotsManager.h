#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace bingo {

class OfflineSFSBingoGame;
class OfflineSFSHost;

// The invented rivals of a local round: its player count, its stock of bingos and the bot
// winners, who call bingo by a schedule per room (or, for level 1, by time).
class OfflineSFSBotsManager {
public:
    static constexpr std::size_t NAME_COUNT = 410;
    static const std::array<std::string_view, NAME_COUNT>& NAMES();
    // Bots that call bingo right after the (i + 1)-th number, per room.
    static const std::vector<int>& POPUP_BOTS();
    static const std::vector<int>& DOZADUVIR_BOTS();
    static const std::vector<int>& CRACK_BOTS();
    static constexpr int BOT_USER_ID_BASE = 12435;

    OfflineSFSBotsManager(OfflineSFSHost& host, OfflineSFSBingoGame& game);

    void initGameState();
    void startBots();
    // One game-timer tick; acts only in timer mode.
    void timerListener(double clientTime);
    void cleanUp();

private:
    void botBingo();
    void scheduleCheck();

    OfflineSFSHost& _host;
    // The round the bots play in; none after clean-up.
    OfflineSFSBingoGame* _game;
    std::vector<int> _currentBots;
    double _lastTimerTime = -1;
    double _lastBingoTime = -1;
    bool _registered = false;
};

}  // namespace bingo
