#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "backend/BonusService.h"
#include "backend/CollectionService.h"
#include "backend/PlayerStore.h"
#include "backend/SessionSigner.h"
#include "backend/social/GiftRequests.h"
#include "platform/value/Value.h"

namespace backend {

class StoreService;
class CarnivalService;
class TournamentService;
class AdRewards;

// What the remoting gateway's kept answers may take, per player and for all players; the oldest
// go first, and an answer larger than a player's share is not kept.
struct ReplayLimits {
    std::size_t bytesPerPlayer = 256u << 10;
    std::size_t bytesTotal = 64u << 20;
};

// The AMF remoting gateway. "Process.action" takes one envelope {meta, requests}; a batch whose
// "user_sig" does not belong to its "user_id", or that holds more than MAX_CALLS_PER_BATCH calls,
// is refused whole. Otherwise the reply carries the batch's "comm_sig" back and one response per
// request, in order. A batch sent again (same player, "comm_sig" and requests) gets the first
// answer again and is not run twice; the batch ids start afresh with each login of the app.
class RemotingGateway {
public:
    using Clock = std::function<std::int64_t()>;

    // The app sends at most 4 calls a batch; this leaves room and bounds a batch's cost.
    static constexpr std::size_t MAX_CALLS_PER_BATCH = 100;
    // Answers kept per player for batches sent again.
    static constexpr std::size_t REPLAYS_KEPT = 16;
    RemotingGateway(PlayerStore& players, const SessionSigner& signer, Clock serverTimeSeconds,
                    ReplayLimits replayLimits = {})
        : players_(players),
          signer_(signer),
          serverTime_(std::move(serverTimeSeconds)),
          replayLimits_(replayLimits) {}

    // The bytes the kept answers take, for all players and for one.
    std::size_t replayBytes() const;
    std::size_t replayBytes(const std::string& userId) const;

    // The reply packet, or nullopt (with the reason) for a body that is not a remoting packet.
    std::optional<std::vector<std::uint8_t>> handle(std::span<const std::uint8_t> body, std::string* error = nullptr);

    // The reply object for one envelope.
    platform::Value process(const platform::Value& envelope);

    // Advert payments and the advert flag of the player data; none by default.
    void setAdRewards(AdRewards* ads) { ads_ = ads; }

    // A new login of the player: its batch ids start again, so earlier answers are forgotten.
    void sessionStarted(const std::string& userId);
    // The bonus calls go to this service, and "User.get" carries its figures.
    void attachBonuses(BonusService* bonuses) { bonuses_ = bonuses; }
    // The store's calls and the store data of "User.get"; without it they are not available.
    void setStore(StoreService* store) { store_ = store; }
    // The social gifts: "gifts_info" of "User.get" and "Request.acceptReq".
    void setGifts(GiftRequests* gifts) { gifts_ = gifts; }

    // The room collections the player data and the collection calls use; none answers an empty list.
    void setCollections(CollectionService* collections) { collections_ = collections; }

    // The carnival's "Bingo.*" calls and the player data's "soloBingo".
    void setCarnival(CarnivalService* carnival) { carnival_ = carnival; }
    // The tournament's calls and the free entry's time of the player data.
    void setTournament(TournamentService* tournament) { tournament_ = tournament; }

    // A call served by another part of the back end, given the call's parameters and the player
    // the batch was signed for. Set up before the server starts.
    using CallHandler = std::function<platform::Value(const platform::Value& params, std::int64_t userId)>;
    void addCall(const std::string& api, CallHandler handler) { calls_[api] = std::move(handler); }

private:
    struct Answered {
        std::string userId;
        std::string commSig;
        std::string requests;
        platform::Value reply;
        std::size_t bytes = 0;
    };
    using Replays = std::list<Answered>;
    // One player's kept answers, oldest first.
    struct Kept {
        std::deque<Replays::iterator> entries;
        std::size_t bytes = 0;
    };
    // One player's batches run one at a time, so a batch sent twice at once runs once.
    struct PlayerBatches {
        std::mutex running;
    };

    std::optional<platform::Value> replayOf(const std::string& userId, const std::string& commSig,
                                            const std::string& requests) const;
    void keep(Answered answered);
    // With replayMutex_ held: the entry moves to dropped.
    void forget(Replays::iterator entry, Replays& dropped);
    // The parts of the answers that the back end holds anyway (the store's catalogue), by identity.
    const std::set<const void*>& sharedParts();
    platform::Value answer(const platform::Value& request, std::int64_t userId);
    // The answer of "User.get".
    platform::Value userData(std::int64_t userId);
    platform::Value levelUp(const platform::Value& params, std::int64_t userId);
    platform::Value unlockBox(const platform::Value& params, std::int64_t userId);
    platform::Value collectionCall(const std::string& api, const platform::Value& params, std::int64_t userId);
    std::shared_ptr<PlayerBatches> batchesOf(const std::string& userId);

    PlayerStore& players_;
    const SessionSigner& signer_;
    Clock serverTime_;
    StoreService* store_ = nullptr;
    GiftRequests* gifts_ = nullptr;
    AdRewards* ads_ = nullptr;
    CollectionService* collections_ = nullptr;
    CarnivalService* carnival_ = nullptr;
    TournamentService* tournament_ = nullptr;
    std::mutex playersMutex_;
    std::map<std::string, std::shared_ptr<PlayerBatches>> batches_;
    ReplayLimits replayLimits_;
    mutable std::mutex replayMutex_;
    Replays replays_;
    std::map<std::string, Kept> kept_;
    std::size_t keptBytes_ = 0;
    std::map<std::string, CallHandler> calls_;
    std::once_flag sharedFound_;
    std::set<const void*> shared_;
    BonusService* bonuses_ = nullptr;
};

}  // namespace backend
