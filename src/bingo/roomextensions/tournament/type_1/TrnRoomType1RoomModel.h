#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/models/room/RoomModel.h"
#include "rules/tournament/TournamentRules.h"

namespace bingo {

class RoomCollection;

// The tournament room: an ordinary multiplayer room whose progress (entered, rounds left, the
// points of each round) lives in the items of the room's collection, and whose parameters (five
// point slabs, the entry fee, the rounds) come from that collection's settings record.
class TrnRoomType1RoomModel : public RoomModel {
public:
    static constexpr const char* ITM_ID_ROUND_1_SCORE = TournamentRules::ITM_ID_ROUND_1_SCORE;
    static constexpr const char* ITM_ID_ROUND_2_SCORE = TournamentRules::ITM_ID_ROUND_2_SCORE;
    static constexpr const char* ITM_ID_ROUND_3_SCORE = TournamentRules::ITM_ID_ROUND_3_SCORE;
    static constexpr const char* ITM_ID_ACTIVE = TournamentRules::ITM_ID_ACTIVE;
    static constexpr const char* ITM_ID_ROUND_LEFT = TournamentRules::ITM_ID_ROUND_LEFT;

    TrnRoomType1RoomModel();

    void init(const std::string& roomId, const platform::Value& settingsRoom, const platform::Value& config) override;
    // False when the room's collection record gives no tournament (then nothing can be entered).
    bool hasTournament() const { return params_.has_value(); }

    static std::string getCollectionId(int round) { return TournamentRules::getCollectionId(round); }
    // The slab whose reward the player collects: 0 while rounds are left, else the highest
    // threshold at or below the points of the rounds; -1 when the points are below every slab.
    int calculateRewardIndex() const;
    // A new list of the five slabs' rewards on every call.
    std::vector<std::shared_ptr<RewardData>> pointsSlabsRewards() const;

    std::string entryFeeCurrency() const { return "1"; }
    std::int64_t entryFee() const { return params_ ? params_->entryFee : 0; }
    const std::vector<std::int64_t>& pointsSlabs() const { return pointsSlabs_; }
    const std::vector<std::string>& rewards() const { return rewards_; }
    int totalAwardedRounds() const { return params_ ? params_->rounds : 0; }

    // The player's count of a progress item; 0 without a collection.
    int itemCount(const std::string& itemId) const;
    // Changes the client's copy of a progress item by a signed delta.
    void addItem(const std::string& itemId, int delta);
    // The round whose cards the game server sold to this room's screen; its summary books the
    // points once (takeStartedRound), a summary of any other round books none.
    void roundStarted() { _roundStarted = true; }
    bool takeStartedRound() { return std::exchange(_roundStarted, false); }
    // The round a summary belongs to: the rounds granted minus those left, 1 to ROUNDS.
    int playedRounds() const;
    // The points of rounds 1 to 3 and their sum.
    std::int64_t totalPoints() const;

private:
    std::shared_ptr<RoomCollection> collection() const;

    std::optional<TournamentRules::Params> params_;
    std::vector<std::int64_t> pointsSlabs_;
    std::vector<std::string> rewards_;
    bool _roundStarted = false;
};

}  // namespace bingo
