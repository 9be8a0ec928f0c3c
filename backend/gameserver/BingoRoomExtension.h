#pragma once

#include "backend/gameserver/BingoRules.h"
#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/LedgerQueue.h"
#include "backend/gameserver/LocalRoundBounds.h"
#include "backend/gameserver/RoomJudge.h"
#include "backend/gameserver/RoundTimings.h"
#include "backend/gameserver/ServerCard.h"
#include "platform/value/Value.h"

#include <asio.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace backend {

// The bingo room extension of one game room: plays its rounds for every user in the room. Runs on
// its room's thread only (the io_context it is given), where its ledger answers come back too.
class BingoRoomExtension {
public:
    static inline const std::string NAME = "BingoRoomExt";

    // Sends one message to the sessions; it is written once for all of them.
    using Sender = std::function<void(const std::vector<int>& sessionIds, const platform::Value& data)>;
    // Milliseconds of a steady clock: how long a round played on the device has run.
    using Clock = std::function<std::int64_t()>;
    static std::int64_t steadyMs();

    // rules, ledger (null for none) and localBounds are the zone's, which outlives its rooms.
    BingoRoomExtension(asio::io_context& io, GameRoomSettings settings, RoundTimings timings, BingoRules& rules,
                       LedgerQueue* ledger, const LocalRoundBounds& localBounds, unsigned seed, Sender send,
                       Clock clock = steadyMs);
    ~BingoRoomExtension();

    // A user entered the room: sends "rae18" master data and "rae24" state (and, mid-round, the cards).
    // playerName is what the room's chat lines and winners show of the user.
    void userJoined(int sessionId, const std::string& userId, const std::string& playerName);
    void userLeft(int sessionId);
    void handle(int sessionId, const std::string& code, const platform::Value& params);

    int currentGameId() const { return gameId_; }

private:
    enum class Phase { Idle, WaitingForUsers, StartCountDown, InProgress, EndCountDown, Pause };

    struct Player {
        std::string userId;
        int cards = 0;
        std::vector<ServerCard> dealt;
        int daubCounter = 0;
        // Daubs the round accepted.
        int daubs = 0;
        int booster = 0;
        int boostersUsed = 0;
        std::vector<int> ranks;
        // Collection items won this round: item id and count, in the order first won.
        std::vector<std::pair<std::string, int>> items;
    };

    // A round played on the device: charged at its purchase, settled by its rewards report.
    struct LocalRound {
        int cards = 0;
        bool paid = false;
        // Tells this purchase's booking from a later one's.
        int purchase = 0;
        std::int64_t boughtAtMs = 0;
    };

    void onBuyCards(int sessionId, const platform::Value& params);
    static void addItem(Player& player, const std::string& item, int count = 1);
    // The purchase once booked: the player joins the round it paid for, or is refused.
    void completePurchase(int sessionId, const std::string& userId, int cards, int roundId, bool paid);
    void onDaub(int sessionId, const platform::Value& params);
    void onClaim(int sessionId, const platform::Value& params, bool instant);
    // A claim's judgement: the reason it is refused, or what it wins (the collection item, empty
    // for none, and how many of it).
    struct Verdict {
        std::string refusal;
        std::string item;
        int count = 1;
    };
    Verdict judgeInstantClaim(const ServerCard& card, const platform::Value& params) const;
    Verdict judgeRoomClaim(int sessionId, ServerCard& card, const platform::Value& params) const;
    Verdict judgePatternClaim(const ServerCard& card) const;
    // What the room's judge reads of the room and of the player's round.
    RoomJudge::Context judgeContext(int sessionId) const;
    void onApplyBooster(int sessionId);
    void onFreeCell(int sessionId, const platform::Value& params);
    void onSpecialDaub(int sessionId, const platform::Value& params);
    void onSaveCardData(int sessionId, const platform::Value& params);
    void onChat(int sessionId, const platform::Value& params);
    void onLocalPurchase(int sessionId, const platform::Value& params);
    void onLocalRewards(int sessionId, const platform::Value& params);
    std::int64_t fewestCalls(int cards, const LocalRoundBounds::Most& most, int xp, int chips, int coins) const;
    // Settles a local round with no rewards; its charge is kept.
    void forfeitLocalRound(const std::string& userId, const std::string& reason);
    // A request that breaks the round's rules changes nothing; the log says why.
    void refuse(const char* code, int sessionId, const std::string& reason) const;
    // A daub's "seq" is the number of the card's marks before it; a free cell's counts itself
    // too (countsItself). One that is no such number refuses the message; one out of step with
    // the server's own count is logged and the server's count stands.
    bool sequenceHolds(const char* code, int sessionId, const ServerCard& card, const platform::Value& params,
                       bool countsItself = false) const;
    std::string describe(int sessionId) const;

    // The player of this round behind a session, or null; cards only once dealt.
    Player* roundPlayer(int sessionId);
    void askSavedCollections();
    ServerCard* roundCard(int sessionId, const platform::Value& params);
    bool buysForNextRound() const;

    void schedule(int ms, std::function<void()> step);
    void enterIdleOrWaiting();
    void countDownToStart(int secondsLeft);
    void startRound();
    void callNextNumber();
    void countDownToEnd(int secondsLeft);
    void payRewards();
    void nextRound();

    platform::Value message(const std::string& code) const;
    platform::Value roomInfo(const std::string& code, int gaState) const;
    void broadcast(const platform::Value& data);
    // Room information pushes carry the reader's own round id, so each user gets a copy.
    void broadcastRoomInfo(const std::string& code, int gaState, int countDown = -1);
    void sendTo(const std::string& userId, const platform::Value& data);
    void sendOne(int sessionId, const platform::Value& data) { send_({sessionId}, data); }
    int totalCards() const;
    platform::Value joinGameMessage(const Player& player) const;

    GameRoomSettings settings_;
    RoundTimings timings_;
    BingoRules& rules_;
    // The players' levels in the room's collection, for rooms whose cards carry a souvenir of it.
    std::map<std::string, int> collectionLevels_;
    // The players' collections of the room as the records kept them when the round was dealt, for
    // a room whose claims read them.
    std::map<std::string, PlayerLedger::SavedCollection> savedCollections_;
    LedgerQueue* ledger_;
    const LocalRoundBounds& localBounds_;
    // Players whose payment is being booked.
    std::set<std::string> paying_;
    std::mt19937 random_;
    Sender send_;
    Clock clock_;
    asio::steady_timer timer_;
    // Timers and ledger answers hold a weak view of it and are dropped once the room has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    std::map<int, std::string> sessions_;  // session id -> user id, users in the room
    std::map<int, std::string> names_;     // session id -> the player's name in chat lines and winners
    std::map<std::string, Player> round_;  // user id -> player of the round being run
    std::map<std::string, Player> next_;   // user id -> player of the round after it
    // user id -> the player's local round (played on the device) not yet settled, at most one.
    std::map<std::string, LocalRound> localRounds_;
    int localPurchases_ = 0;
    Phase phase_ = Phase::Idle;
    int gameId_ = 1;
    int bingosLeft_ = 0;
    int nextRank_ = 0;
    std::vector<int> callingOrder_;
    std::vector<int> called_;
};

}  // namespace backend
