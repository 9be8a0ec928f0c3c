#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/models/GamePlayer.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// The signed-in player's counters, data and shared flags. The counters change only through the
// setters, which add a signed amount; a spend larger than the balance is refused and reported,
// so a counter never goes below 0 and a caller that skipped its funds check is found out.
class BingoPlayerCore : public core::GamePlayer {
public:
    std::string name() const override { return name_; }
    platform::Value hashObj() const override { return getData("viral_info"); }

    // The raw top-level value of the player data.
    platform::Value getData(const std::string& key) const { return userData_.get(key); }
    platform::Value userInfo() const { return userData_.get("user_info"); }
    std::string getUserInfoString(const std::string& key) const { return userInfo().get(key).toString(); }
    double getUserInfoNumber(const std::string& key) const { return userInfo().get(key).toNumber(); }
    platform::Value getUserInfoObj(const std::string& key) const { return userInfo().get(key); }
    platform::Value getLevelData() const { return getData("level_range"); }
    void setLevelData(core::nsModelSetter, const platform::Value& levelRange) {
        userData_.set("level_range", levelRange);
    }

    int xp() const { return xp_; }
    int level() const { return level_; }
    int chips() const { return chips_; }
    int coins() const { return coins_; }
    int boosters() const { return boosters_; }
    int keys() const { return keys_; }
    // Each adds a signed amount; false when a spend larger than the balance was refused.
    bool setXP(core::nsModelSetter, int delta) { return change(xp_, delta, "xp"); }
    bool setLevel(core::nsModelSetter, int delta) { return change(level_, delta, "level"); }
    bool setChips(core::nsModelSetter, int delta) { return change(chips_, delta, "chips"); }
    bool setCoins(core::nsModelSetter, int delta) { return change(coins_, delta, "coins"); }
    bool setBoosters(core::nsModelSetter, int delta) { return change(boosters_, delta, "boosters"); }
    bool setKeys(core::nsModelSetter, int delta) { return change(keys_, delta, "keys"); }

    const std::vector<std::string>& giftSendingBlackList() const { return giftSendingBlackList_; }
    bool canSendGift(const std::string& userId, const std::string& type) const;
    void pushUsersToGiftSendingBlackList(core::nsModelSetter, const std::string& userId);

    double timeLeftForDailyBonus() const { return timeLeftForDailyBonus_; }
    double timeLeftForFreeTournament() const { return timeLeftForFreeTournament_; }
    double timeLeftForSoloBingoColl() const { return timeLeftForSoloBingoColl_; }
    void setLoginBonusTimeLeft(core::nsModelSetter, double ms) { timeLeftForDailyBonus_ = ms; }
    void setFreeTournamentTimeLeft(core::nsModelSetter, double ms) { timeLeftForFreeTournament_ = ms; }
    void setimeLeftForSoloBingoColl(core::nsModelSetter, double ms) { timeLeftForSoloBingoColl_ = ms; }
    bool timerCarnivalCompleted() const { return timerCarnivalCompleted_; }
    void setTimerCarnivalCompleted(core::nsModelSetter, bool done) { timerCarnivalCompleted_ = done; }

    void removeSolobingoData(const std::string& key);

    std::string currentRoomToReset;
    bool resetBtnClicked = false;
    bool collCallSent = false;

    const std::array<int, 4>& sendingActionChest() const { return sendingActionChest_; }
    void SendingActionChest(int index);

    std::vector<platform::Value> gameFriendsLib;
    std::vector<platform::Value> invitableFriendsLib;
    const std::vector<platform::Value>& allFriendsLib() const { return allFriendsLib_; }
    const std::vector<std::string>& gameFriendsIds() const { return gameFriendsIds_; }
    const std::vector<std::string>& invitableFriendsIds() const { return invitableFriendsIds_; }
    const std::vector<std::string>& allFriendsIds() const { return allFriendsIds_; }
    const std::vector<std::string>& excludeIds() const { return excludeIds_; }
    // The social service hands over whole lists: each call replaces the one before.
    void setallFriendsLib(const std::vector<platform::Value>& friends);
    void setgameFriendsIds(const std::vector<platform::Value>& friends) { gameFriendsIds_ = idsOf(friends); }
    void setinvitableFriendsIds(const std::vector<platform::Value>& friends) { invitableFriendsIds_ = idsOf(friends); }
    // Friends asked during this run accumulate, each once.
    void setExcludeIds(const std::vector<std::string>& ids);

    int tempBingoCount() const { return tempBingoCount_; }
    void setTempBingoCount(int add) { tempBingoCount_ += add; }
    void resetTempCount();

protected:
    // Adds delta and announces the change; a delta that would take the counter below 0 is
    // refused, reported and changes nothing.
    bool change(int& counter, int delta, const char* counterName);
    static std::vector<std::string> idsOf(const std::vector<platform::Value>& friends);

    std::string name_;
    int xp_ = 0;
    int level_ = 0;
    int chips_ = 0;
    int coins_ = 0;
    int boosters_ = 0;
    int keys_ = 0;
    platform::Value userData_ = platform::Value::object();
    platform::Value gifts_ = platform::Value::object();
    std::vector<std::string> giftSendingBlackList_;
    double timeLeftForDailyBonus_ = -1;
    double timeLeftForFreeTournament_ = -1;
    double timeLeftForSoloBingoColl_ = -1;
    double lastCheckTime_ = -1;
    bool timerCarnivalCompleted_ = false;
    platform::Value euData_ = platform::Value(nullptr);

private:
    int tempBingoCount_ = 0;
    std::array<int, 4> sendingActionChest_{0, 0, 0, 0};
    std::vector<platform::Value> allFriendsLib_;
    std::vector<std::string> gameFriendsIds_;
    std::vector<std::string> invitableFriendsIds_;
    std::vector<std::string> allFriendsIds_;
    std::vector<std::string> excludeIds_;
};

}  // namespace bingo
