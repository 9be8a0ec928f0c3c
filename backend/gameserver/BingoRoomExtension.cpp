/*
 * Runs one bingo room: it sells cards, deals them, calls numbers, judges daubs and claims, and
 * pays the round. Client messages enter through handle(), while a single timer drives the phases
 * from waiting through countdown, calling and end countdown to the pause before the next round.
 * round_ holds the players of the current round and next_ those who bought while it was running;
 * both are keyed by user, so a purchase outlives its session. Room-specific rules come from the
 * RoomJudge of the special room, and money goes through the ledger, whose answers arrive later.
 * Rounds played on the device are booked separately in localRounds_.
 */
#include "backend/gameserver/BingoRoomExtension.h"

#include "backend/gameserver/RoomJudges.h"

#include "rules/BingoRoundRules.h"
#include "rules/offlinegameplay/sfs/OfflineModes.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/tournament/TournamentRules.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numeric>

namespace backend {

namespace {

// A longer message is cut to this length and still sent.
constexpr std::size_t MAX_CHAT_LENGTH = 500;
// Sets the range of callable numbers: a room with 5 columns calls 1 to 75.
constexpr int NUMBERS_PER_COLUMN = 15;
// Booster ids as they are stored on cards and sent to the client, so they cannot be renumbered on
// this side alone.
constexpr int BOOSTER_WILD = 1;
constexpr int BOOSTER_INSTANT_BINGO = 2;
// The collection item an instant bingo wins, as on the local game server.
constexpr const char* INSTANT_BINGO_ITEM = "14";
constexpr int BOOSTER_FREE_CELL = 3;
constexpr int BOOSTER_DOUBLE_FREE_CELL = 8;
// The accepted daubs that earn one booster; counting rests while a booster is held.
constexpr int DAUBS_PER_BOOSTER = 3;
constexpr int PLACED_IN_ROUND = 1;
// The round id of the purchases of rounds played on the device; the game server's own start at 1.
constexpr int LOCAL_ROUND = 0;

// Whole-number parameters must arrive as numbers; anything else makes the request invalid.
bool intParam(const platform::Value& params, const char* key, int& out) {
    // NaN and infinities are turned down before the conversion. A fraction still passes here, so a
    // caller that cares must test for it, as sequenceHolds() does. On failure out keeps its old
    // value.
    const auto value = params.get(key);
    if (!value.isNumber() || !std::isfinite(value.toNumber())) return false;
    out = value.toInt();
    return true;
}

// One booster entry of the reply to an applied booster. A wild has no cell of its own and goes out
// with pos -1.
platform::Value placement(int id, int pos) {
    auto entry = platform::Value::object();
    entry.set("type", platform::Value(PLACED_IN_ROUND));
    entry.set("id", platform::Value(id));
    entry.set("pos", platform::Value(pos));
    return entry;
}

}  // namespace

// The ledger may be null: cards then cost nothing, rewards are sent without being booked, and
// purchases of local rounds are ignored.
BingoRoomExtension::BingoRoomExtension(asio::io_context& io, GameRoomSettings settings, RoundTimings timings,
                                       BingoRules& rules, LedgerQueue* ledger, const LocalRoundBounds& localBounds,
                                       unsigned seed, Sender send, Clock clock)
    : settings_(std::move(settings)),
      timings_(timings),
      rules_(rules),
      ledger_(ledger),
      localBounds_(localBounds),
      random_(seed),
      send_(std::move(send)),
      clock_(std::move(clock)),
      timer_(io) {}

// A monotonic clock, so a change of the system time cannot shorten or stretch a measured wait. Its
// values mean something only as differences.
std::int64_t BingoRoomExtension::steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Timer and ledger callbacks hold a weak_ptr to alive_ and stop once it has expired, so a late
// answer does not touch a room that is gone. A new asynchronous callback that captures this needs
// the same check.
BingoRoomExtension::~BingoRoomExtension() {
    *alive_ = false;
}

// Brings a new session up to date, whether the user is new or comes back in mid-round. The cards
// are found by user id, so a reconnect under another session id still gets them.
void BingoRoomExtension::userJoined(int sessionId, const std::string& userId, const std::string& playerName) {
    sessions_[sessionId] = userId;
    names_[sessionId] = playerName;

    auto master = message(core::SFSProConstants::AENT_ROOM_DATA);
    master.set("chips", platform::Value(settings_.chips));
    master.set("min_cards", platform::Value(settings_.minCards));
    master.set("chst_mul", platform::Value(settings_.chestMultiplier));
    master.set("xp_mul", platform::Value(settings_.xpMultiplier));
    master.set("bst_cldn_dly", platform::Value(settings_.boosterCoolDownMs));
    sendOne(sessionId, master);

    auto state = message(core::SFSProConstants::AEVT_USR_STATE);
    const auto inRound = round_.find(userId);
    const auto inNext = next_.find(userId);
    int userGameId = -1;
    // State 0 means no cards, 1 cards bought but not dealt yet, 2 cards in play. Someone in both
    // round_ and next_ is reported by the current round.
    int stateCode = 0;
    if (inRound != round_.end()) {
        userGameId = gameId_;
        stateCode = inRound->second.dealt.empty() ? 1 : 2;
    } else if (inNext != next_.end()) {
        userGameId = gameId_ + 1;
        stateCode = 1;
    }
    state.set("state", platform::Value(stateCode));
    if (stateCode != 0) {
        state.set("ur_game_id", platform::Value(userGameId));
        state.set("st_game_id", platform::Value(gameId_));
    }
    sendOne(sessionId, state);
    // Sends the dealt cards again with the numbers called so far, so that a returning player can
    // go on.
    if (stateCode == 2) sendOne(sessionId, joinGameMessage(inRound->second));

    auto info =
        roomInfo(phase_ == Phase::Idle ? core::SFSProConstants::AEVT_GM_STIDLE : core::SFSProConstants::AEVT_GM_WAUSER,
                 phase_ == Phase::Idle ? 0 : 1);
    info.set("ur_game_id", platform::Value(userGameId));
    sendOne(sessionId, info);
}

// Only the connection is forgotten. Cards in round_ and next_ stay, are paid at the end of their
// round, and can be taken up again by userJoined().
void BingoRoomExtension::userLeft(int sessionId) {
    sessions_.erase(sessionId);
    names_.erase(sessionId);
}

void BingoRoomExtension::handle(int sessionId, const std::string& code, const platform::Value& params) {
    // The handlers look up sessions_[sessionId] directly; without this test an unknown session
    // would gain an empty user there.
    if (!sessions_.count(sessionId)) return;
    if (code == core::SFSProConstants::AEVT_BUY_CARDS)
        onBuyCards(sessionId, params);
    else if (code == core::SFSProConstants::AEVT_DAUB_CELL)
        onDaub(sessionId, params);
    else if (code == core::SFSProConstants::AEVT_CHCk_BNGO)
        onClaim(sessionId, params, false);
    else if (code == core::SFSProConstants::AEVT_CHCk_IBNGO)
        onClaim(sessionId, params, true);
    else if (code == core::SFSProConstants::AENT_APLY_BSTR)
        onApplyBooster(sessionId);
    else if (code == core::SFSProConstants::AENT_MESG_PUBL)
        onChat(sessionId, params);
    else if (code == core::SFSProConstants::AEVT_DAUB_FCELL)
        onFreeCell(sessionId, params);
    else if (code == core::SFSProConstants::AEVT_DAUB_SPECL)
        onSpecialDaub(sessionId, params);
    else if (code == core::SFSProConstants::AEVT_DUMMY_BCARD)
        onLocalPurchase(sessionId, params);
    else if (code == core::SFSProConstants::AEVT_DUMMY_UPDTE)
        onLocalRewards(sessionId, params);
    else if (code == core::SFSProConstants::AEVT_SAVE_FRDATA)
        onSaveCardData(sessionId, params);
    // "rae15", "rae31" and "rae10000" are reports: accepted, not answered.
}

// A round played on the device reports its cards at the buy: they are charged as a purchase of the
// room, in a round of its own that only the device's rewards report settles. The device has
// already taken the price from its purse, so a round still open (its report never came: the
// player left mid-round, the app stopped) is forfeited rather than blocking the new charge.
void BingoRoomExtension::onLocalPurchase(int sessionId, const platform::Value& params) {
    // A malformed purchase is dropped without an answer or a charge.
    int cards = 0, room = 0;
    if (!intParam(params, "cards", cards) || cards < 1 || cards > settings_.maxCardsPerPlayer) return;
    // The id arrives as a number and is compared as text, because settingsRoomId is a string.
    if (!intParam(params, "room_id", room) || std::to_string(room) != settings_.settingsRoomId) return;
    if (!ledger_) return;
    const std::string userId = sessions_[sessionId];
    if (localRounds_.count(userId)) forfeitLocalRound(userId, "a new local purchase");
    // Numbers each local purchase, so that the ledger's answer can be matched to the round it was
    // asked for.
    const int purchase = ++localPurchases_;
    // The time is taken when the report arrives, before the charge is booked; onLocalRewards()
    // measures the length of the round from here.
    localRounds_[userId] = LocalRound{cards, false, purchase, clock_()};
    std::weak_ptr<bool> alive = alive_;
    // Bookings run in order, so a forfeit asked for later settles this charge after it is made.
    ledger_->cardsBought(
        userId, settings_.settingsRoomId, LOCAL_ROUND, cards, cards * settings_.chips,
        [this, alive, userId, purchase](bool paid) {
            if (alive.expired()) return;
            const auto open = localRounds_.find(userId);
            // The round may have been replaced while the charge was booked. If purchase 1 is
            // forfeited and purchase 2 opened, the late answer to 1 finds number 2 here and must
            // neither mark it paid nor erase it.
            if (open == localRounds_.end() || open->second.purchase != purchase) return;
            if (paid)
                open->second.paid = true;
            else
                localRounds_.erase(open);
        },
        timer_.get_executor());
}

// Closes the round by booking rewards of zero. An entry in localRounds_ is made only when there is
// a ledger, so ledger_ is not tested again.
void BingoRoomExtension::forfeitLocalRound(const std::string& userId, const std::string& reason) {
    std::clog << "[BingoRoomExtension] local round of player " << userId << " in room " << settings_.settingsRoomId
              << " forfeited: " << reason << '\n';
    localRounds_.erase(userId);
    ledger_->roundRewards(userId, settings_.settingsRoomId, LOCAL_ROUND, 0, 0, 0);
}

// The rewards of a local round are the device's own count, credited once per paid local purchase
// and only within what the cards charged can win by the rules the device plays by. A report above
// that is no honest count: it is refused whole and the round forfeited, so that neither the
// amount nor a retry can earn more than the rules.
void BingoRoomExtension::onLocalRewards(int sessionId, const platform::Value& params) {
    // The checks run from form to substance. A wrong room, an unpaid round or a missing amount
    // leaves the round as it is, so a corrected report can still settle it; amounts or timing that
    // the rules rule out forfeit it.
    const std::string userId = sessions_[sessionId];
    int room = 0, xp = 0, chips = 0, coins = 0;
    if (!intParam(params, "room_id", room) || std::to_string(room) != settings_.settingsRoomId) {
        refuse(core::SFSProConstants::AEVT_DUMMY_UPDTE, sessionId, "it names another room");
        return;
    }
    const auto open = localRounds_.find(userId);
    // The entry exists from the moment of the purchase, but counts only after the ledger has
    // confirmed the charge.
    if (open == localRounds_.end() || !open->second.paid) {
        refuse(core::SFSProConstants::AEVT_DUMMY_UPDTE, sessionId, "no paid local round is open");
        return;
    }
    if (!intParam(params, "rwd_xp", xp) || !intParam(params, "rwd_chips", chips) ||
        !intParam(params, "rwd_coins", coins) || xp < 0 || chips < 0 || coins < 0) {
        refuse(core::SFSProConstants::AEVT_DUMMY_UPDTE, sessionId, "an amount is missing or negative");
        return;
    }
    const int cards = open->second.cards;
    // The limits follow from the cards charged for at the purchase, not from anything in the
    // report.
    const auto most = localBounds_.most(settings_.settingsRoomId, settings_.chips, cards);
    if (xp > most.xp || chips > most.chips || coins > most.coins) {
        auto amounts = [](int x, int c, int n) {
            return "xp " + std::to_string(x) + ", chips " + std::to_string(c) + ", coins " + std::to_string(n);
        };
        refuse(core::SFSProConstants::AEVT_DUMMY_UPDTE, sessionId,
               amounts(xp, chips, coins) + " exceed the most " + std::to_string(cards) +
                   " card(s) can win: " + amounts(most.xp, most.chips, most.coins));
        forfeitLocalRound(userId, "its report exceeds the rules");
        return;
    }
    // Coins come from daubs and daubs pay XP, so many coins with little XP contradict each other
    // even if both amounts are within their limits.
    if (const std::int64_t leastXp = LocalRoundBounds::leastXpWith(most, coins); xp < leastXp) {
        refuse(core::SFSProConstants::AEVT_DUMMY_UPDTE, sessionId,
               std::to_string(coins) + " coins take daubs that pay at least " + std::to_string(leastXp) +
                   " xp, and it reports " + std::to_string(xp));
        forfeitLocalRound(userId, "its report exceeds the rules");
        return;
    }
    // Turns the calls needed into time: a result that takes at least 8 calls cannot be reported
    // before 8 calling delays have passed. The product is formed in 64 bits.
    const std::int64_t soonestMs =
        fewestCalls(cards, most, xp, chips, coins) * std::int64_t{bingo::OfflineModes::NUMBER_CALLING_DELAY};
    if (clock_() - open->second.boughtAtMs < soonestMs) {
        refuse(core::SFSProConstants::AEVT_DUMMY_UPDTE, sessionId,
               "it came " + std::to_string(clock_() - open->second.boughtAtMs) + " ms after its purchase; the device" +
                   " calls numbers for at least " + std::to_string(soonestMs) + " ms to win that much");
        forfeitLocalRound(userId, "its report came too soon");
        return;
    }
    // Erased before the rewards are booked, so a repeated report finds no open round and is not
    // credited twice.
    localRounds_.erase(open);
    // Credited only while the player's level is one the device plays offline.
    ledger_->roundRewards(userId, settings_.settingsRoomId, LOCAL_ROUND, xp, chips, coins, {},
                          bingo::OfflineModes::OFFLINE_MODE_LEVEL);
}

// The fewest numbers the device must call before a round can pay that much: a call daubs at most
// one cell of each card and a booster at most one more, a bingo takes half its pattern at least,
// and coins lie on cells that are daubed too.
std::int64_t BingoRoomExtension::fewestCalls(int cards, const LocalRoundBounds::Most& most, int xp, int chips,
                                             int coins) const {
    // Two daubs per card and call. The lower limit of 1 keeps the division below valid when a daub
    // pays no XP.
    const std::int64_t xpPerCall = std::max<std::int64_t>(1, std::int64_t{2} * cards * most.daubXp);
    // Rounds up: with 2 cards and 1 XP per daub a call brings at most 4 XP, so 30 XP take (30 + 3)
    // / 4 = 8 calls.
    std::int64_t calls = (xp + xpPerCall - 1) / xpPerCall;
    // Chips up to this amount can come from boosters alone; anything above needs a bingo and so
    // part of a pattern.
    if (chips > most.boosterChips) {
        // Five cells is the starting value and stands when no pattern is shorter. A smallest
        // pattern of 4 cells gives (4 + 1) / 2 = 2 calls, one of 5 cells gives 3.
        std::size_t smallest = 5;
        for (const auto& pattern : settings_.patterns)
            smallest = std::min(smallest, pattern.size());
        calls = std::max<std::int64_t>(calls, static_cast<std::int64_t>((smallest + 1) / 2));
    }
    calls = std::max(calls, LocalRoundBounds::fewestCallsForCoins(cards, coins));
    // Any reward at all takes at least one called number.
    if (xp > 0 || chips > 0 || coins > 0) calls = std::max<std::int64_t>(calls, 1);
    return calls;
}

// Tells which map a purchase belongs to. Once the cards are dealt, nobody can join the current
// round, and this stays so until nextRound() has moved the buyers over.
bool BingoRoomExtension::buysForNextRound() const {
    return phase_ == Phase::InProgress || phase_ == Phase::EndCountDown || phase_ == Phase::Pause;
}

// Opens a purchase and, with a ledger, leaves completePurchase() to finish it when the booking is
// answered. Invalid card counts are dropped without an answer.
void BingoRoomExtension::onBuyCards(int sessionId, const platform::Value& params) {
    int cards = 0;
    if (!intParam(params, "cards", cards) || cards < 1 || cards > settings_.maxCardsPerPlayer) return;
    const std::string userId = sessions_[sessionId];
    const bool next = buysForNextRound();
    auto& players = next ? next_ : round_;
    const int roundId = next ? gameId_ + 1 : gameId_;

    const auto existing = players.find(userId);
    // One purchase per user and round: a second request charges nothing and is answered with
    // status 0 and the cards already held.
    if (existing != players.end()) {
        auto reply = message(core::SFSProConstants::AEVT_BUY_CARDS);
        reply.set("st_game_id", platform::Value(gameId_));
        reply.set("status", platform::Value(0));
        reply.set("cards", platform::Value(existing->second.cards));
        reply.set("ur_game_id", platform::Value(roundId));
        sendOne(sessionId, reply);
        return;
    }
    // The player enters the map only after payment, so between request and answer this set alone
    // prevents a second charge.
    if (paying_.count(userId)) {
        refuse(core::SFSProConstants::AEVT_BUY_CARDS, sessionId, "a purchase is still being booked");
        return;
    }
    // Without a ledger nothing has to be booked, and the purchase is completed within this call as
    // paid.
    if (!ledger_) {
        completePurchase(sessionId, userId, cards, roundId, true);
        return;
    }
    paying_.insert(userId);
    std::weak_ptr<bool> alive = alive_;
    // Asked before the purchase, so it is known by the time the cards are dealt.
    if (RoomJudges::of(settings_.specialRoom).dealsByCollectionLevel())
        ledger_->collectionLevelOf(
            userId, settings_.settingsRoomId,
            [this, alive, userId](std::optional<int> level) {
                // With no known level the player is dealt to as level 1. The answer is kept by
                // user id until a later purchase asks again.
                if (!alive.expired()) collectionLevels_[userId] = level.value_or(1);
            },
            timer_.get_executor());
    ledger_->cardsBought(
        userId, settings_.settingsRoomId, roundId, cards, cards * settings_.chips,
        [this, alive, sessionId, userId, cards, roundId](bool paid) {
            if (alive.expired()) return;
            // Released whether or not the payment succeeded, so a refused buyer can try again.
            paying_.erase(userId);
            completePurchase(sessionId, userId, cards, roundId, paid);
        },
        timer_.get_executor());
}

// Works out the accepting round anew, because the phase may have moved on during the booking.
// Cards paid for round 7 whose answer comes after the deal meet accepting round 8 and are
// cancelled. Cards bought for round 8 during round 7 still match when the answer comes after
// nextRound(), and then go into round_.
void BingoRoomExtension::completePurchase(int sessionId, const std::string& userId, int cards, int roundId, bool paid) {
    const bool next = buysForNextRound();
    auto& players = next ? next_ : round_;
    const int accepting = next ? gameId_ + 1 : gameId_;
    auto reply = message(core::SFSProConstants::AEVT_BUY_CARDS);
    reply.set("st_game_id", platform::Value(gameId_));
    // The round it paid for was dealt while the payment was booked: the price goes back.
    if (paid && (roundId != accepting || players.count(userId))) {
        // Not reached without a ledger: the purchase is then completed in the call that has just
        // computed the round id and found the user absent.
        ledger_->cancelPurchase(userId, settings_.settingsRoomId, roundId);
        paid = false;
    }
    if (!paid) {
        // Status 0 with no cards and round id -1 tells the client that it holds nothing from this
        // purchase.
        reply.set("status", platform::Value(0));
        reply.set("cards", platform::Value(0));
        reply.set("ur_game_id", platform::Value(-1));
        sendOne(sessionId, reply);
        return;
    }
    // dealt stays empty until startRound(); roundPlayer() and userJoined() read that as bought but
    // not in play.
    Player player;
    player.userId = userId;
    player.cards = cards;
    players.emplace(userId, std::move(player));
    reply.set("status", platform::Value(1));
    reply.set("cards", platform::Value(cards));
    reply.set("ur_game_id", platform::Value(roundId));
    sendOne(sessionId, reply);
    // The new cards may be enough to begin. A start countdown already running is left alone, so
    // late buyers do not set it back.
    if (phase_ == Phase::Idle || phase_ == Phase::WaitingForUsers) enterIdleOrWaiting();
}

// Asked as the round is dealt, after the last round's rewards were booked, so the count is
// current; the answer is in long before a card holds the daubs of its claim.
void BingoRoomExtension::askSavedCollections() {
    // Cleared first, so that a round cannot be judged by collections read for an earlier one, even
    // if no new ones are asked for.
    savedCollections_.clear();
    if (!ledger_ || !RoomJudges::of(settings_.specialRoom).readsSavedCollection()) return;
    std::weak_ptr<bool> alive = alive_;
    for (const auto& entry : round_) {
        const std::string userId = entry.first;
        ledger_->savedCollectionOf(
            userId, settings_.settingsRoomId,
            [this, alive, userId](std::optional<PlayerLedger::SavedCollection> saved) {
                // Without an answer the user has no entry, and judgeContext() then leaves
                // savedCollection unset.
                if (alive.expired() || !saved) return;
                savedCollections_[userId] = std::move(*saved);
            },
            timer_.get_executor());
    }
}

// Gives the session's player in the current round once cards are dealt. Buyers who still wait for
// the deal count as absent, so a result that is not null has at least one card.
BingoRoomExtension::Player* BingoRoomExtension::roundPlayer(int sessionId) {
    const auto session = sessions_.find(sessionId);
    if (session == sessions_.end()) return nullptr;
    const auto player = round_.find(session->second);
    if (player == round_.end() || player->second.dealt.empty()) return nullptr;
    return &player->second;
}

// cid serves directly as the index into dealt, which works because startRound() numbers the cards
// from 0 in the order it adds them. The pointer leads into round_ and must not be kept past the
// message being handled.
ServerCard* BingoRoomExtension::roundCard(int sessionId, const platform::Value& params) {
    auto* player = roundPlayer(sessionId);
    int cid = -1;
    if (!player || !intParam(params, "cid", cid) || cid < 0 || cid >= static_cast<int>(player->dealt.size()))
        return nullptr;
    return &player->dealt[cid];
}

// Marks a cell on the server's card, counts the daub towards the next booster and confirms it.
// Daubs are still taken in the end countdown, so the last numbers can be used.
void BingoRoomExtension::onDaub(int sessionId, const platform::Value& params) {
    if (phase_ != Phase::InProgress && phase_ != Phase::EndCountDown) return;
    auto* card = roundCard(sessionId, params);
    int pos = -1;
    // A cell already marked is dropped here, so a repeated message cannot add to the tournament
    // points or the booster counter.
    if (!card || !card->active() || !intParam(params, "pos", pos) || !card->validPos(pos) || card->isMarked(pos))
        return;
    if (!sequenceHolds(core::SFSProConstants::AEVT_DAUB_CELL, sessionId, *card, params)) return;
    // The client's word that this is a wild daub is passed on together with the card's own wild
    // state, which the server set when the booster was applied.
    const bool wild = params.get("markWild").toBool();
    if (!bingo::BingoRoundRules::daubAllowed(card->numberAt(pos), wild, card->wildActive(), called_)) {
        refuse(core::SFSProConstants::AEVT_DAUB_CELL, sessionId,
               "number " + std::to_string(card->numberAt(pos)) + " was not called");
        return;
    }
    // The wild is used up only after the daub has been accepted; a refused one leaves it in place.
    if (wild) card->setWildActive(false);
    card->mark(pos);
    // Told after the mark is set, so the room's judge sees the card with this cell already daubed.
    RoomJudges::of(settings_.specialRoom).daubAccepted(*card, pos, judgeContext(sessionId));

    // roundCard() has already found this player, so the pointer is not null.
    auto* player = roundPlayer(sessionId);
    ++player->daubs;
    // The third daub grants a booster. Further daubs leave the counter at 3 while it is held, and
    // onApplyBooster() sets both back to 0.
    if (player->booster == 0 && ++player->daubCounter >= DAUBS_PER_BOOSTER) {
        static constexpr int granted[] = {BOOSTER_WILD, BOOSTER_INSTANT_BINGO, BOOSTER_FREE_CELL,
                                          BOOSTER_DOUBLE_FREE_CELL};
        player->daubCounter = DAUBS_PER_BOOSTER;
        // Each of the four boosters is equally likely.
        player->booster = granted[std::uniform_int_distribution<int>(0, 3)(random_)];
    }
    auto reply = message(core::SFSProConstants::AEVT_DAUB_CELL);
    reply.set("daub_cntr", platform::Value(player->daubCounter));
    reply.set("pos", platform::Value(pos));
    reply.set("cid", platform::Value(card->id()));
    reply.set("mrk_status", platform::Value(true));
    reply.set("booster", platform::Value(player->booster));
    // The index of this mark, counted from 0: after the third mark it is 2. The client's next daub
    // is expected to carry 3.
    reply.set("seq", platform::Value(card->markCount() - 1));
    sendOne(sessionId, reply);
}

// Gathers what a judge may need besides the card. savedCollection and playerCards point into this
// room's maps, so the context is meant for the call at hand and not for keeping. What is not found
// keeps its default.
RoomJudge::Context BingoRoomExtension::judgeContext(int sessionId) const {
    RoomJudge::Context context;
    context.figureSteps = settings_.figureSteps;
    context.roomTarget = settings_.roomTarget;
    const auto session = sessions_.find(sessionId);
    if (session != sessions_.end()) {
        const auto saved = savedCollections_.find(session->second);
        if (saved != savedCollections_.end()) context.savedCollection = &saved->second;
        const auto player = round_.find(session->second);
        if (player != round_.end()) context.playerCards = &player->second.dealt;
    }
    context.calledCount = static_cast<int>(called_.size());
    return context;
}

// Needs no pattern: the named cell must hold an instant bingo placed by the server and be marked
// on the server's card.
BingoRoomExtension::Verdict BingoRoomExtension::judgeInstantClaim(const ServerCard& card,
                                                                  const platform::Value& params) const {
    int pos = -1;
    if (!intParam(params, "pos", pos) || !card.validPos(pos) || !card.hasBoosterAt(BOOSTER_INSTANT_BINGO, pos) ||
        !card.isMarked(pos))
        return {"pos is no daubed instant bingo of the card", {}, 0};
    return {{}, INSTANT_BINGO_ITEM, 1};
}

// Judged by the room's own rules; an accepted claim settles what it won on the card.
BingoRoomExtension::Verdict BingoRoomExtension::judgeRoomClaim(int sessionId, ServerCard& card,
                                                               const platform::Value& params) const {
    const auto& judge = RoomJudges::of(settings_.specialRoom);
    const auto context = judgeContext(sessionId);
    // The judge's text becomes the refusal, and an empty text means the claim is accepted.
    Verdict verdict{judge.judgeClaim(card, params, context), {}, 1};
    if (!verdict.refusal.empty()) return verdict;
    // The room's first pattern item is the default, and an item named by the judge itself takes
    // its place.
    if (!settings_.patternItems.empty()) verdict.item = settings_.patternItems.front();
    if (auto own = judge.itemOf(card, context); !own.empty()) verdict.item = std::move(own);
    // The item and its count are read before claimAccepted(), which may change the card they are
    // worked out from.
    verdict.count = judge.itemsWon(card, context);
    judge.claimAccepted(card, params, context);
    return verdict;
}

// Looks for a finished pattern in the server's marks alone; the claim's parameters are not
// consulted.
BingoRoomExtension::Verdict BingoRoomExtension::judgePatternClaim(const ServerCard& card) const {
    const auto bingo = rules_.findBingo(settings_, card.marks());
    if (!bingo.valid) return {"the card has no bingo", {}, 0};
    Verdict verdict{{}, {}, 1};
    // A pattern without an item of its own still wins the bingo, only with an empty item.
    if (bingo.pattern >= 0 && static_cast<std::size_t>(bingo.pattern) < settings_.patternItems.size())
        verdict.item = settings_.patternItems[static_cast<std::size_t>(bingo.pattern)];
    return verdict;
}

// Answers each claim on a dealt card, and a won one is also announced to the whole room.
void BingoRoomExtension::onClaim(int sessionId, const platform::Value& params, bool instant) {
    auto* card = roundCard(sessionId, params);
    if (!card) return;
    auto reply = message(core::SFSProConstants::AEVT_CHCk_BNGO);
    reply.set("cid", platform::Value(card->id()));
    const bool roundOpen = phase_ == Phase::InProgress || phase_ == Phase::EndCountDown;
    bool valid = false;
    if (roundOpen && card->active()) {
        // An instant claim goes by its booster in every room; otherwise the room's judge decides
        // if it judges claims, and the pattern search if not.
        const auto verdict = instant ? judgeInstantClaim(*card, params)
                             : RoomJudges::of(settings_.specialRoom).judgesClaims()
                                 ? judgeRoomClaim(sessionId, *card, params)
                                 : judgePatternClaim(*card);
        valid = verdict.refusal.empty();
        if (valid) {
            // Ranks follow the order in which claims are accepted, starting at 0 for the first
            // bingo of the round.
            card->winBingo(nextRank_++);
            roundPlayer(sessionId)->ranks.push_back(card->rank());
            // A diver card that shot no pearl wins none.
            if (!verdict.item.empty() && verdict.count > 0)
                addItem(*roundPlayer(sessionId), verdict.item, verdict.count);
            // Claims won in the end countdown can come after the last counted bingo, so the number
            // stops at 0.
            bingosLeft_ = std::max(0, bingosLeft_ - 1);
        } else {
            refuse(instant ? core::SFSProConstants::AEVT_CHCk_IBNGO : core::SFSProConstants::AEVT_CHCk_BNGO, sessionId,
                   verdict.refusal);
            card->loseBingo();
        }
        reply.set("cdStus", platform::Value(1));
    } else {
        // A finished card or a closed round: nothing more to win.
        reply.set("cdStus", platform::Value(0));
    }
    // Filled in after winBingo() or loseBingo(), so the rank and both totals already include this
    // claim.
    reply.set("bingo", platform::Value(valid ? 1 : 0));
    reply.set("rank", platform::Value(valid ? card->rank() : -1));
    reply.set("tot_bBingo", platform::Value(card->badBingoCount()));
    reply.set("tot_gBingo", platform::Value(card->bingoCount()));
    reply.set("lstCollId", platform::Value(valid ? 10 : -1));
    sendOne(sessionId, reply);
    if (!valid) return;

    auto winner = message(core::SFSProConstants::AEVT_GAME_WINR);
    winner.set("usr_name", platform::Value(names_[sessionId]));
    winner.set("usr_id", platform::Value(sessions_[sessionId]));
    winner.set("net_usr_id", platform::Value(""));
    winner.set("usr_pic", platform::Value(""));
    winner.set("game_rank", platform::Value(card->rank()));
    winner.set("bingos_left", platform::Value(bingosLeft_));
    broadcast(winner);
    // The last bingo ends the calling early. The phase test matters because bingos may still be
    // won in the end countdown, which must not begin again each time.
    if (bingosLeft_ == 0 && phase_ == Phase::InProgress) {
        // The next number is still waiting on the timer that the end countdown now takes over.
        timer_.cancel();
        countDownToEnd(timings_.endCountDownSeconds);
    }
}

// Uses the held booster on every card the player still has in play. Unlike a daub, this is not
// possible in the end countdown.
void BingoRoomExtension::onApplyBooster(int sessionId) {
    auto* player = roundPlayer(sessionId);
    if (phase_ != Phase::InProgress || !player || player->booster <= 0) return;
    auto reply = message(core::SFSProConstants::AENT_APLY_BSTR);
    for (auto& card : player->dealt) {
        if (!card.active()) continue;
        auto placements = platform::Value::array();
        if (player->booster == BOOSTER_WILD) {
            // The wild belongs to the card and not to a cell: it stays active until onDaub()
            // accepts a wild daub on it.
            card.setWildActive(true);
            card.addBooster(PLACED_IN_ROUND, BOOSTER_WILD, -1);
            placements.push(placement(BOOSTER_WILD, -1));
        } else {
            // The server picks the cells at random and remembers them on the card; onFreeCell()
            // and judgeInstantClaim() later check against these.
            auto free = card.freePositions();
            std::shuffle(free.begin(), free.end(), random_);
            const std::size_t count = player->booster == BOOSTER_DOUBLE_FREE_CELL ? 2 : 1;
            // A card may have fewer free cells than the booster fills: with one left, a double
            // free cell places just one.
            for (std::size_t i = 0; i < std::min(count, free.size()); ++i) {
                card.addBooster(PLACED_IN_ROUND, player->booster, free[i]);
                placements.push(placement(player->booster, free[i]));
            }
        }
        // Cards that received nothing are left out of the reply, whose keys are the card ids.
        if (placements.length() > 0) reply.set(std::to_string(card.id()), placements);
    }
    // Clearing both lets onDaub() count towards the next booster. This also happens when no card
    // had room for a placement.
    player->booster = 0;
    player->daubCounter = 0;
    ++player->boostersUsed;
    sendOne(sessionId, reply);
}

// Marks a cell that a free cell booster opened. It sends no reply and adds nothing to the player's
// daubs, so it brings neither tournament points nor progress towards a booster.
void BingoRoomExtension::onFreeCell(int sessionId, const platform::Value& params) {
    auto* card = roundCard(sessionId, params);
    int pos = -1;
    if (!card || !card->active() || !intParam(params, "pos", pos) || !card->validPos(pos)) return;
    // This message counts its own mark in seq, unlike an ordinary daub, hence the last argument.
    if (!sequenceHolds(core::SFSProConstants::AEVT_DAUB_FCELL, sessionId, *card, params, true)) return;
    // The called numbers do not matter here; what counts is that the server placed the free cell
    // at this position.
    if (card->holdsFreeCell(pos)) card->mark(pos);
}

// A special room leaves the message wholly to its judge. In other rooms it is a blast, which marks
// several cells at once. The client gets no answer in either case.
void BingoRoomExtension::onSpecialDaub(int sessionId, const platform::Value& params) {
    if (!settings_.specialRoom.empty()) {
        auto* card = roundCard(sessionId, params);
        const auto refusal =
            card ? RoomJudges::of(settings_.specialRoom).judgeSpecialDaub(*card, params, judgeContext(sessionId))
                 : std::string("no card of the round");
        if (!refusal.empty()) refuse(core::SFSProConstants::AEVT_DAUB_SPECL, sessionId, refusal);
        return;
    }
    if (settings_.blastCells <= 0) {
        refuse(core::SFSProConstants::AEVT_DAUB_SPECL, sessionId, "the room has no special cells");
        return;
    }
    auto* card = roundCard(sessionId, params);
    int source = -1;
    // The source must itself be daubed, so a blast cannot go off before its cell was reached.
    if (!card || !card->active() || !intParam(params, "valid_pos", source) || !card->isBlastCell(source) ||
        !card->isMarked(source)) {
        refuse(core::SFSProConstants::AEVT_DAUB_SPECL, sessionId,
               "valid_pos is no daubed blast cell of a card in play");
        return;
    }
    // A blast covers the row of its cell; a position outside it refuses the whole message.
    std::vector<int> covered;
    for (const auto& pos : params.get("jsdbdPos").elements()) {
        const int p = pos.isNumber() ? pos.toInt() : -1;
        // Cells are numbered down the columns, so the remainder is the row. With 5 rows, source 7
        // lies in row 2 and may cover 2, 7, 12 and so on, while 8 lies in row 3 and is refused.
        if (!card->validPos(p) || p % settings_.rows != source % settings_.rows) {
            refuse(core::SFSProConstants::AEVT_DAUB_SPECL, sessionId, "a position lies outside the blast of its cell");
            return;
        }
        // Positions are collected first and marked after the loop, so a refusal halfway through
        // leaves the card unchanged.
        covered.push_back(p);
    }
    card->spendBlastCell(source);
    for (int p : covered)
        card->mark(p);
}

// A room's card state saved for a round joined again; judged, and kept from the server's own count.
void BingoRoomExtension::onSaveCardData(int sessionId, const platform::Value& params) {
    if (phase_ != Phase::InProgress && phase_ != Phase::EndCountDown) return;
    auto* card = roundCard(sessionId, params);
    const auto refusal = card ? RoomJudges::of(settings_.specialRoom).judgeSave(*card, params, judgeContext(sessionId))
                              : std::string("no card of the round");
    if (!refusal.empty()) refuse(core::SFSProConstants::AEVT_SAVE_FRDATA, sessionId, refusal);
}

// Refuses a seq that is no usable count, but only logs one that differs from the server's. With 4
// marks on the card, an ordinary daub should send 4 and a free cell 5; both give 4 marks before
// it.
bool BingoRoomExtension::sequenceHolds(const char* code, int sessionId, const ServerCard& card,
                                       const platform::Value& params, bool countsItself) const {
    int seq = -1;
    const auto given = params.get("seq");
    const int least = countsItself ? 1 : 0;
    // The comparison with floor turns away fractions such as 2.5, which intParam() lets through.
    if (!intParam(params, "seq", seq) || seq < least || given.toNumber() != std::floor(given.toNumber())) {
        refuse(code, sessionId, countsItself ? "seq is no mark count" : "seq is no mark index");
        return false;
    }
    const int before = countsItself ? seq - 1 : seq;
    // Each line in one write: rooms on other threads log at the same time.
    if (before != card.markCount())
        std::clog << ("[BingoRoomExtension] " + std::string(code) + " of " + describe(sessionId) + " counts " +
                      std::to_string(before) + " marks before it, the server " + std::to_string(card.markCount()) +
                      ": the server's count stands\n");
    return true;
}

// Writes the reason to the log and nothing to the client; a caller that owes a reply sends it
// itself.
void BingoRoomExtension::refuse(const char* code, int sessionId, const std::string& reason) const {
    std::clog << ("[BingoRoomExtension] " + std::string(code) + " of " + describe(sessionId) + " refused: " + reason +
                  '\n');
}

// An unknown session is written as a question mark, so logging does not depend on the player still
// being connected.
std::string BingoRoomExtension::describe(int sessionId) const {
    const auto session = sessions_.find(sessionId);
    return "player " + (session == sessions_.end() ? std::string("?") : session->second);
}

// Text that is missing, empty or not a string is dropped. The sender's name comes from the session
// and not from the message, and the sender receives the chat too.
void BingoRoomExtension::onChat(int sessionId, const platform::Value& params) {
    const auto text = params.get("msg");
    if (!text.isString() || text.stringValue().empty()) return;
    auto sender = platform::Value::object();
    sender.set("fname", platform::Value(names_[sessionId]));
    auto chat = message(core::SFSProConstants::AENT_MESG_PUBL);
    chat.set("sndr_info", sender);
    chat.set("message", platform::Value(text.stringValue().substr(0, MAX_CHAT_LENGTH)));
    broadcast(chat);
}

// Plans the next step of the room. There is one timer, so a new plan replaces the one still
// waiting, and two chains of steps are not meant to run side by side.
void BingoRoomExtension::schedule(int ms, std::function<void()> step) {
    timer_.expires_after(std::chrono::milliseconds(std::max(0, ms)));
    std::weak_ptr<bool> alive = alive_;
    timer_.async_wait([alive, step = std::move(step)](const asio::error_code& ec) {
        // A wait that was cancelled or replaced ends with an error code, and its step is skipped.
        if (!ec && !alive.expired()) step();
    });
}

// Chooses the phase before a round from the cards sold: none is idle, fewer than minCards is
// waiting, and enough starts the countdown. It runs after each purchase in those phases and at the
// start of each new round.
void BingoRoomExtension::enterIdleOrWaiting() {
    if (round_.empty()) {
        phase_ = Phase::Idle;
        broadcastRoomInfo(core::SFSProConstants::AEVT_GM_STIDLE, 0);
    } else if (totalCards() < settings_.minCards) {
        phase_ = Phase::WaitingForUsers;
        broadcastRoomInfo(core::SFSProConstants::AEVT_GM_WAUSER, 1);
    } else {
        countDownToStart(timings_.startCountDownSeconds);
    }
}

// Calls itself through the timer once per step. Starting at 3 it announces 3, 2, 1 and 0, and the
// round begins together with the 0. Purchases paid meanwhile still join this round.
void BingoRoomExtension::countDownToStart(int secondsLeft) {
    phase_ = Phase::StartCountDown;
    broadcastRoomInfo(core::SFSProConstants::AEVT_GM_SCOUNT, 2, std::max(0, secondsLeft));
    if (secondsLeft <= 0)
        startRound();
    else
        schedule(timings_.countDownStepMs, [this, secondsLeft] { countDownToStart(secondsLeft - 1); });
}

// Deals all cards, resets what belongs to a single round, and only then tells the players and
// plans the first call.
void BingoRoomExtension::startRound() {
    const int cells = settings_.cols * settings_.rows;
    askSavedCollections();
    for (auto& [userId, player] : round_) {
        auto numbers = rules_.dealCards(settings_, player.cards);
        // Gives exactly one entry per card bought, so the loop below can index it even if the
        // rules dealt another number.
        numbers.resize(static_cast<std::size_t>(player.cards));
        for (int id = 0; id < player.cards; ++id) {
            if (static_cast<int>(numbers[id].size()) != cells) {
                std::clog << "[BingoRoomExtension] dealt card has " << numbers[id].size() << " cells, not " << cells
                          << '\n';
                // The card is filled up with 0 or cut to size, so the positions used later exist
                // on it.
                numbers[id].resize(static_cast<std::size_t>(cells), 0);
            }
            player.dealt.emplace_back(id, std::move(numbers[id]));
            if (settings_.blastCells > 0) {
                auto positions = player.dealt.back().freePositions();
                std::shuffle(positions.begin(), positions.end(), random_);
                // A card with fewer free cells than the setting asks for simply gets fewer blast
                // cells.
                positions.resize(std::min(positions.size(), static_cast<std::size_t>(settings_.blastCells)));
                for (int pos : positions)
                    player.dealt.back().setBlastCell(pos);
            }
            const auto level = collectionLevels_.find(userId);
            // Comes after the numbers and blast cells are set, so the room's judge works on an
            // otherwise finished card. Level 1 stands in when no level was learned.
            RoomJudges::of(settings_.specialRoom)
                .deal(player.dealt.back(), random_, level == collectionLevels_.end() ? 1 : level->second);
        }
    }
    // One bingo for every three cards, rounded up and at least one: 7 cards give (7 + 2) / 3 = 3.
    bingosLeft_ = std::max(1, (totalCards() + 2) / 3);
    nextRank_ = 0;
    called_.clear();
    // Holds each callable number once in random order, so no number is called twice in a round.
    callingOrder_.resize(static_cast<std::size_t>(settings_.cols * NUMBERS_PER_COLUMN));
    std::iota(callingOrder_.begin(), callingOrder_.end(), 1);
    std::shuffle(callingOrder_.begin(), callingOrder_.end(), random_);
    // From here on purchases go to next_, and a payment still being booked for this round will be
    // cancelled.
    phase_ = Phase::InProgress;
    // Sent after called_ was cleared; earlier, the message would list the numbers of the previous
    // round.
    for (const auto& [userId, player] : round_)
        sendTo(userId, joinGameMessage(player));
    schedule(timings_.callIntervalMs, [this] { callNextNumber(); });
}

// Serves both the deal and a return in mid-round. At the deal the list of called numbers is empty
// and the counters are 0. The judge decides how a card is put into the message.
platform::Value BingoRoomExtension::joinGameMessage(const Player& player) const {
    auto join = message(core::SFSProConstants::AENT_JOIN_GAME);
    auto cards = platform::Value::array();
    for (const auto& card : player.dealt)
        cards.push(RoomJudges::of(settings_.specialRoom).wire(card));
    join.set("cards", cards);
    auto called = platform::Value::array();
    for (int n : called_)
        called.push(platform::Value(n));
    join.set("numbers_called", called);
    join.set("daub_cntr", platform::Value(player.daubCounter));
    join.set("booster", platform::Value(player.booster));
    join.set("ur_game_id", platform::Value(gameId_));
    join.set("st_game_id", platform::Value(gameId_));
    return join;
}

void BingoRoomExtension::callNextNumber() {
    // All numbers are out and the bingos were not used up, so the round ends here instead of in
    // onClaim().
    if (called_.size() >= callingOrder_.size()) {
        countDownToEnd(timings_.endCountDownSeconds);
        return;
    }
    // The count of called numbers is also the index of the next one in the shuffled order.
    const int number = callingOrder_[called_.size()];
    // The optional hook can hold a call back. called_ is unchanged then, so the same number is
    // tried again after 1 ms.
    if (timings_.holdCall && timings_.holdCall(number)) {
        schedule(1, [this] { callNextNumber(); });
        return;
    }
    // Recorded before it is announced, so a daub sent in reply finds the number already called.
    called_.push_back(number);
    auto call = roomInfo(core::SFSProConstants::AEVT_GM_INPROG, 3);
    call.set("new_number", platform::Value(number));
    broadcast(call);
    schedule(timings_.callIntervalMs, [this] { callNextNumber(); });
}

// Counts down like countDownToStart(). Daubs and claims remain open until 0, when the rewards are
// worked out in the same step.
void BingoRoomExtension::countDownToEnd(int secondsLeft) {
    phase_ = Phase::EndCountDown;
    broadcastRoomInfo(core::SFSProConstants::AEVT_GM_FCOUNT, 4, std::max(0, secondsLeft));
    if (secondsLeft > 0) {
        schedule(timings_.countDownStepMs, [this, secondsLeft] { countDownToEnd(secondsLeft - 1); });
        return;
    }
    auto calculating = roomInfo(core::SFSProConstants::AEVT_GM_CREWRD, 6);
    calculating.set("val", platform::Value("move to Calculate Rewards"));
    broadcast(calculating);
    payRewards();
    // Set after paying, so that no daub or claim is accepted any more and purchases still go to
    // the next round.
    phase_ = Phase::Pause;
    schedule(timings_.pauseBetweenRoundsMs, [this] { nextRound(); });
}

// Adds up wins of the same item, so each item appears once in the rewards, in the order in which
// it was first won.
void BingoRoomExtension::addItem(Player& player, const std::string& item, int count) {
    for (auto& [id, owned] : player.items)
        if (id == item) {
            owned += count;
            return;
        }
    player.items.emplace_back(item, count);
}

// Pays every player who was dealt cards, connected or not: the booking goes by user id, and
// sendTo() simply finds no session for those who left.
void BingoRoomExtension::payRewards() {
    for (const auto& [userId, player] : round_) {
        if (player.dealt.empty()) continue;
        const int bingos = static_cast<int>(player.ranks.size());
        std::string ranks;
        int chips = 0;
        for (int rank : player.ranks) {
            // Joins the ranks with commas, so bingos at ranks 0 and 4 are sent as 0,4; without a
            // bingo the text stays empty.
            if (!ranks.empty()) ranks += ',';
            ranks += std::to_string(rank);
            chips += bingo::BingoRoundRules::bingoChips(settings_.chips, rank);
        }
        // A tournament round pays its points alone; its chips, XP and coins are the slab's reward.
        const bool pays = !settings_.tournament;
        // For example, 2 cards and 1 bingo with a multiplier of 2 give (10 + 20) * 2 = 60 XP. The
        // part for the cards is paid without any bingo.
        const int xp = pays ? (5 * player.cards + 20 * bingos) * settings_.xpMultiplier : 0;
        if (!pays) chips = 0;
        auto rewards = message(core::SFSProConstants::AEVT_GAME_RWDS);
        rewards.set("xp", platform::Value(xp));
        rewards.set("chips", platform::Value(chips));
        rewards.set("coins", platform::Value(pays ? bingos : 0));
        rewards.set("chest", platform::Value(0));
        rewards.set("ranks", platform::Value(ranks));
        auto items = platform::Value::object();
        // A tournament room's collection items are its progress (points, rounds left): what a
        // round's bingos win there must not count into them.
        auto won = settings_.tournament ? std::vector<std::pair<std::string, int>>{} : player.items;
        for (const auto& [id, count] : won)
            items.set(id, platform::Value(count));
        if (settings_.tournament) {
            // The round's tournament points: every daub and every place of a bingo (ranks count
            // from 0, places from 1st).
            int points = player.daubs * bingo::TournamentRules::POINTS_PER_DAUB;
            for (int rank : player.ranks)
                points += bingo::TournamentRules::bingoPoints(rank + 1);
            rewards.set(bingo::TournamentRules::POINTS_KEY, platform::Value(points));
            // Added after items was filled, so the points reach the ledger as an item while the
            // client sees them only under their own key.
            won.emplace_back(bingo::TournamentRules::POINTS_KEY, points);
        }
        rewards.set("coll_itms", items);
        rewards.set("ur_game_id", platform::Value(gameId_));
        rewards.set("st_game_id", platform::Value(gameId_));
        if (ledger_)
            ledger_->roundRewards(userId, settings_.settingsRoomId, gameId_, xp, chips, pays ? bingos : 0, won);
        sendTo(userId, rewards);
    }
}

// The id goes up before the buyers are moved, because they were sold cards under gameId_ + 1 and
// that number must now be the current one.
void BingoRoomExtension::nextRound() {
    ++gameId_;
    round_ = std::move(next_);
    // A moved-from map is not guaranteed to be empty; a leftover entry would stop its player from
    // buying for the following round.
    next_.clear();
    enterIdleOrWaiting();
}

// The base of each outgoing message: an object that carries its event code under ACTION_EVENT.
platform::Value BingoRoomExtension::message(const std::string& code) const {
    auto data = platform::Value::object();
    data.set(core::SFSProConstants::ACTION_EVENT, platform::Value(code));
    return data;
}

platform::Value BingoRoomExtension::roomInfo(const std::string& code, int gaState) const {
    auto info = message(code);
    const bool running = phase_ == Phase::InProgress || phase_ == Phase::EndCountDown || phase_ == Phase::Pause;
    // Before the deal bingosLeft_ still belongs to the previous round, so the number is forecast
    // from the cards sold so far by the formula of startRound(): 4 cards announce 2 bingos.
    info.set("bingos_left", platform::Value(running ? bingosLeft_ : std::max(1, (totalCards() + 2) / 3)));
    info.set("ga_state", platform::Value(gaState));
    info.set("tot_players", platform::Value(static_cast<int>(round_.size())));
    info.set("tot_cards", platform::Value(totalCards()));
    info.set("st_game_id", platform::Value(gameId_));
    return info;
}

void BingoRoomExtension::broadcast(const platform::Value& data) {
    std::vector<int> everyone;
    everyone.reserve(sessions_.size());
    for (const auto& [sessionId, userId] : sessions_)
        everyone.push_back(sessionId);
    send_(everyone, data);
}

// Sends one message per group instead of one per session. The same object is used again with a new
// ur_game_id, so each group must be sent before the next is filled in.
void BingoRoomExtension::broadcastRoomInfo(const std::string& code, int gaState, int countDown) {
    // Users differ only in their own round id: players, buyers of the next round and the rest.
    std::map<int, std::vector<int>> byRound;
    for (const auto& [sessionId, userId] : sessions_) {
        // Stays -1 for those who hold no cards. A user in both rounds is counted to the current
        // one, as in userJoined().
        int userGameId = -1;
        if (round_.count(userId))
            userGameId = gameId_;
        else if (next_.count(userId))
            userGameId = gameId_ + 1;
        byRound[userGameId].push_back(sessionId);
    }
    auto info = roomInfo(code, gaState);
    // A negative value leaves the field out.
    if (countDown >= 0) info.set("count_down", platform::Value(countDown));
    for (const auto& [userGameId, sessionIds] : byRound) {
        info.set("ur_game_id", platform::Value(userGameId));
        send_(sessionIds, info);
    }
}

// A user with several sessions gets the message on each of them.
void BingoRoomExtension::sendTo(const std::string& userId, const platform::Value& data) {
    for (const auto& [sessionId, user] : sessions_) {
        if (user == userId) sendOne(sessionId, data);
    }
}

// Counts the cards bought for the current round, dealt or not. Cards in next_ are not included
// until nextRound() moves them.
int BingoRoomExtension::totalCards() const {
    int total = 0;
    for (const auto& [userId, player] : round_)
        total += player.cards;
    return total;
}

}  // namespace backend
