/*
 * Sets how many players and bingos a local round has and lets invented players take bingos from
 * that stock. initGameState() fills the round's counts and picks the room's schedule; startBots()
 * then either turns on timer mode, in which timerListener() decides, or makes one schedule check.
 * Both ways end in botBingo(), which takes one bingo from the stock that the user's wins also
 * reduce. cleanUp() drops the round for good, since only the constructor sets it.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSBotsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"
#include "rules/offlinegameplay/sfs/OfflineSFSSavedDataState.h"

namespace bingo {

namespace {

// Builds a run of quiet calls followed by the tail: 19 zeros before {1, 1, ...} mean that the
// first bot calls bingo after the 20th number.
std::vector<int> schedule(std::size_t leadingZeros, std::initializer_list<int> tail) {
    std::vector<int> s(leadingZeros, 0);
    s.insert(s.end(), tail);
    return s;
}

}  // namespace

const std::vector<int>& OfflineSFSBotsManager::POPUP_BOTS() {
    static const std::vector<int> s = schedule(19, {1, 1, 0, 0, 1, 0, 1, 1, 1, 2, 2, 1, 2, 2, 2, 2, 1, 7, 6, 8});
    return s;
}

const std::vector<int>& OfflineSFSBotsManager::DOZADUVIR_BOTS() {
    static const std::vector<int> s = schedule(14, {2, 1, 1, 2, 3, 3, 3, 2, 2, 3, 3, 2, 3, 2, 3, 8, 7});
    return s;
}

const std::vector<int>& OfflineSFSBotsManager::CRACK_BOTS() {
    static const std::vector<int> s = schedule(19, {1, 1, 2, 0, 1, 2, 0, 2, 1, 2, 1, 2, 1, 1, 2, 2, 2, 3, 3, 8, 9});
    return s;
}

OfflineSFSBotsManager::OfflineSFSBotsManager(OfflineSFSHost& host, OfflineSFSBingoGame& game)
    : _host(host),
      _game(&game) {}

void OfflineSFSBotsManager::initGameState() {
    OfflineSFSBingoGame* game = _game;
    if (game == nullptr) {
        return;
    }
    // Emptied first, so that a new player or a room without a schedule has no scheduled bots.
    _currentBots.clear();
    int players = 15;
    if (!game->player().isNewPlayer()) {
        // A draw of 0.5 gives 65 + ceil(2.5) = 68 players and so 68 / 3 = 22 bingos; a new
        // player's 15 give 5.
        players = 65 + static_cast<int>(std::ceil(_host.random().next() * 5.0));
        const std::string room = _host.roomXmlId();
        if (room == "1") {
            _currentBots = POPUP_BOTS();
        } else if (room == "11") {
            _currentBots = DOZADUVIR_BOTS();
        } else if (room == "16") {
            _currentBots = CRACK_BOTS();
        }
    }
    game->state().totalPlayers = players;
    game->state().bingosLeft = players / 3;
}

void OfflineSFSBotsManager::startBots() {
    OfflineSFSBingoGame* game = _game;
    if (game == nullptr) {
        return;
    }
    if (game->player().level == 1) {
        _registered = true;
    } else {
        // One check covers only the present count of called numbers, so the next number needs
        // another call, and a repeat at the same count would bring the same bots again.
        scheduleCheck();
    }
}

void OfflineSFSBotsManager::scheduleCheck() {
    OfflineSFSBingoGame* game = _game;
    OfflineSFSGameStateVO& state = game->state();
    const auto called = state.numberCallingHistory.size();
    if (game->player().isNewPlayer()) {
        if ((state.userBingosCount == game->userCardsCount() || called > 14) && state.bingosLeft > 0) {
            botBingo();
        }
        return;
    }
    if (called < 1 || called > _currentBots.size()) {
        return;
    }
    // botBingo() does not look at the stock before taking from it, so the limit is set here: 8
    // bots due with 3 bingos left gives 3.
    const int due = std::min(_currentBots[called - 1], state.bingosLeft);
    for (int i = 0; i < due; ++i) {
        botBingo();
    }
}

void OfflineSFSBotsManager::botBingo() {
    OfflineSFSBingoGame* game = _game;
    --game->state().bingosLeft;
    // One draw picks id, name and picture, which keeps them together: 7 gives user id 12442 and
    // picture 7.png.
    const std::size_t k = _host.random().index(NAME_COUNT);
    const std::string index = std::to_string(k);
    game->callBingo(std::to_string(BOT_USER_ID_BASE + static_cast<int>(k)), std::string(NAMES()[k]), index,
                    game->nextRank(), platform::Value(_host.botPictureFolder() + index + ".png"));
    if (OfflineSFSSavedDataState* saved = game->stateCache()) {
        saved->setBingosLeft(game->state().bingosLeft);
        saved->flush();
    }
}

void OfflineSFSBotsManager::timerListener(double t) {
    if (!_registered || t - _lastTimerTime < 500) {
        return;
    }
    OfflineSFSBingoGame* game = _game;
    if (game == nullptr) {
        return;
    }
    _lastTimerTime = t;
    OfflineSFSGameStateVO& state = game->state();
    const int max = game->meta().maxNumbersToBeCalled();
    // The share of numbers called picks the quarter: 30 of 75 is 0.4, so p is 1. In the first
    // quarter (0) and once all are called (4) no bot is due, unless the user's bingos equal the
    // user's cards, which sets 5.
    double f = max > 0 ? static_cast<double>(state.numberCallingHistory.size()) / max : 1.0;
    f = std::clamp(f, 0.0, 1.0);
    int p = static_cast<int>(std::floor(f * 4));
    if (state.userBingosCount == game->userCardsCount()) {
        p = 5;
    }
    const double gap = t - _lastBingoTime;
    bool due = false;
    switch (p) {
        case 1:
            due = state.bingosLeft > 20 && gap > 4000;
            break;
        case 2:
            due = state.bingosLeft > 10 && gap > 4000;
            break;
        case 3:
            due = state.bingosLeft >= 1 && gap > 1000;
            break;
        case 5:
            due = state.bingosLeft >= 1 && gap > 500;
            break;
        default:
            break;
    }
    if (due) {
        _lastBingoTime = t;
        botBingo();
    }
}

void OfflineSFSBotsManager::cleanUp() {
    _registered = false;
    _game = nullptr;
}

}  // namespace bingo
