#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/offlinegameplay/sfs/OfflineSFSClientCommunicator.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSGameStateVO.h"
#include "rules/offlinegameplay/sfs/OfflineGameMetaVO.h"
#include "rules/offlinegameplay/sfs/OfflineModes.h"
#include "rules/offlinegameplay/sfs/OfflineSFSCardData.h"
#include "rules/offlinegameplay/sfs/OfflineSFSPlayerInfo.h"

namespace bingo {

class OfflineBingoSFSManager;
class OfflineSFSBotsManager;
class OfflineSFSSavedDataMeta;
class OfflineSFSSavedDataState;

// One round of the local game server: start count-down, dealing, one number every 4500 ms, the
// end test, the end count-down and the rewards step, on the game timer's ticks.
class OfflineSFSBingoGame : public OfflineSFSClientCommunicator {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_CARDS_BOUGHT = 1;
    static constexpr int STATE_WAITING_FOR_BINGOS_LEFT = 2;
    static constexpr int STATE_GAME_START_TIMER = 3;
    static constexpr int STATE_GAME_ACTIVE = 4;
    static constexpr int STATE_GAME_END_TIMER = 5;
    static constexpr int STATE_CALCULATING_REWARDS = 6;
    static constexpr int STATE_GAME_COMPLETE = 7;

    static constexpr int TIME_SEC = 1000;
    static constexpr int NUMBER_CALLING_DELAY = OfflineModes::NUMBER_CALLING_DELAY;
    static constexpr int END_COUNT_DOWN = 5;

    // The round class for the player: the tutorial round for a first-session player.
    static std::shared_ptr<OfflineSFSBingoGame> getClass(const OfflineSFSPlayerInfo& player, OfflineSFSHost& host,
                                                         OfflineBingoSFSManager& manager);

    OfflineSFSBingoGame(OfflineSFSHost& host, OfflineBingoSFSManager& manager);
    ~OfflineSFSBingoGame() override;

    // Set-up from the modes document. With allowResume, a saved round of this room is carried
    // on; without, the saved stores start afresh for a new purchase.
    virtual void initService(const platform::Value& modesDocument, bool allowResume);
    // Starts the round with request["cards"] cards; reportPurchase sends "rae29" to the server.
    void buyCards(const platform::Value& request, bool reportPurchase = true);
    // One game-timer tick: the round's own step, then the bots'.
    void onGameTimer(double clientTime);

    // The tutorial's user action: a daub or bingo step has passed. Only the tutorial round cares.
    virtual void tutorialUserAction() {}

    int incrementDaubCounter();
    void useBooster();
    void callBingo(const std::string& userId, const std::string& userName, const std::string& netUserId, int rank,
                   const platform::Value& picture = nullptr);
    // The next rank of the round, kept in the saved round as well.
    int nextRank();
    // Writes what the card has won so far to the saved round.
    void saveCardProgress(const OfflineSFSCardData& card);
    void endGame();
    virtual void cleanUp();

    OfflineSFSCardData* getCard(int index);
    void pushCollectionItem(int cardIndex, int itemId);

    int gameId() const { return _gameId; }
    int currState() const { return _currState; }
    bool isRunning() const { return _currState >= STATE_CARDS_BOUGHT && _currState <= STATE_CALCULATING_REWARDS; }
    OfflineSFSGameStateVO& state() { return _state; }
    OfflineGameMetaVO& meta() { return _meta; }
    OfflineSFSSavedDataState* stateCache() { return _savedDataState.get(); }
    const std::vector<int>& uncalledNumbers() const { return _uncalledNumbers; }
    const std::vector<int>& numberCallingSource() const { return _numberCallingSource; }
    int userCardsCount() const { return _userCardsCount; }
    int boostersUsed() const { return _boostersUsed; }
    std::vector<OfflineSFSCardData>& cards() { return _cards; }
    const std::vector<OfflineSFSCardData>& cards() const { return _cards; }
    const std::vector<int>& selectedPattern() const { return _selectedPattern; }
    void setSelectedPattern(std::vector<int> cells) { _selectedPattern = std::move(cells); }
    const OfflineSFSPlayerInfo& player() const { return _player; }
    OfflineBingoSFSManager& manager() const { return _manager; }
    bool isCleaned() const { return _cleaned; }

protected:
    // The calling order the round ends with, from the generator's.
    virtual std::vector<int> replaceCallingOrder(std::vector<int> order);
    // After a number was called and stored.
    virtual void afterNumberCalled();
    // True while the round waits for the player: its ticks, and its bots', do nothing.
    virtual bool holding(double clientTime);

private:
    void tick(double clientTime);
    void resume();
    bool rebuildAndSend();
    void dealCards();
    void generateNumbersToCall();
    bool canEnd() const;
    void callNextNumber();
    void firstBoosterRule();
    void startTicks();
    int bingosLeftOnWire() const { return _state.bingosLeft < 0 ? 0 : _state.bingosLeft; }
    platform::Value roomInfo(const char* code) const;

    OfflineBingoSFSManager& _manager;
    int _gameId = 0;
    int _currState = STATE_IDLE;
    OfflineGameMetaVO _meta;
    OfflineSFSGameStateVO _state;
    int _gameTimerCounter = -1;
    int _gameTimerUpdateDelay = -1;
    std::optional<double> _lastUpdateTime;
    int _pingCounter = 0;
    OfflineSFSPlayerInfo _player;
    std::unique_ptr<OfflineSFSBotsManager> _botsManager;
    std::unique_ptr<OfflineSFSSavedDataMeta> _savedDataMeta;
    std::unique_ptr<OfflineSFSSavedDataState> _savedDataState;
    int _userCardsCount = 0;
    int _boostersUsed = 0;
    std::vector<OfflineSFSCardData> _cards;
    std::vector<int> _numberCallingSource;
    std::vector<int> _uncalledNumbers;
    int _numberCallingCurrIndex = 0;
    double _cooldownStartTime = -1;
    std::vector<int> _selectedPattern;
    std::vector<int> _dummyRandezousCardData;
    bool _ticking = false;
    bool _cleaned = false;
};

}  // namespace bingo
