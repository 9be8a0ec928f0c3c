#pragma once

#include <string>
#include <vector>

#include "rules/offlinegameplay/sfs/OfflineSFSBoosterPlacement.h"
#include "rules/offlinegameplay/sfs/SavedDataBaseClass.h"

namespace bingo {

// "offlineGameState": what changes while a local round is called, with in-memory copies.
class OfflineSFSSavedDataState : public SavedDataBaseClass {
public:
    static constexpr const char* STORE_NAME = "offlineGameState";
    // The most cards a player can buy.
    static constexpr int MAX_CARDS = 4;

    struct CardBooster {
        int card = 0;
        OfflineSFSBoosterPlacement placement;
    };

    explicit OfflineSFSSavedDataState(OfflineSFSHost& host) : SavedDataBaseClass(STORE_NAME, host) {}

    // The values of a new round, written and flushed.
    void writeInitialValues();
    void initFromCache();

    int state() const { return _state; }
    void setState(int s);
    int numberCallingCurrIndex() const { return _numberCallingIndex; }
    void setNumberCallingCurrIndex(int i);
    int booster() const { return _booster; }
    void setBooster(int id);
    int daubCounter() const { return _daubCounter; }
    void setDaubCounter(int n);
    int bingosLeft() const { return _bingosLeft; }
    void setBingosLeft(int n);
    // -1 when never written.
    int userBingosCount() const { return _userBingosCount; }
    void setUserBingosCount(int n);
    const std::vector<std::string>& cardActiveFlags() const { return _activeFlags; }
    void setCardActiveFlag(int card, bool active);
    const std::string& boostersOnCard() const { return _boostersOnCard; }
    // The stored boosters in stored order; malformed groups are skipped.
    std::vector<CardBooster> parsedBoostersOnCard() const;

    const std::vector<int>& getNumberCallingHistory() const { return _history; }
    const std::vector<std::vector<int>>& getMarkedSequence() const { return _markedSeq; }
    const std::vector<int>& getBoostersUsed() const { return _boostersUsed; }

    void pushNumber(int n);
    void pushMarkedSeq(int card, int pos);
    void pushBooster(int id);
    void pushBoosterPos(int card, int type, int id, int pos);

    // What a card won before a stop, so that a resumed round pays it out: one record per card
    // (rank, bingo counts, collected rewards, collection items, won pattern indices).
    platform::Value cardProgress(int card) const;
    void setCardProgress(int card, const platform::Value& record);
    // The rank the next bingo of the round takes; -1 when never written.
    int rankCounter() const { return _rankCounter; }
    void setRankCounter(int n);

private:
    void writeList(const std::string& key, const std::vector<int>& list);
    void writeMarkedSeq();
    void writeActiveFlags();
    void writeCardsProgress();

    int _state = -1;
    std::vector<int> _history;
    int _numberCallingIndex = 0;
    std::vector<std::vector<int>> _markedSeq = std::vector<std::vector<int>>(MAX_CARDS);
    int _booster = 0;
    int _daubCounter = 0;
    std::vector<int> _boostersUsed;
    int _bingosLeft = -1;
    int _userBingosCount = -1;
    std::vector<std::string> _activeFlags = std::vector<std::string>(MAX_CARDS, "1");
    std::string _boostersOnCard;
    platform::Value _cardsProgress = platform::Value::array();
    int _rankCounter = -1;
};

}  // namespace bingo
