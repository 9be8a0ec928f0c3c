/*
 * Reads the tournament's parameters from the room's collection at init and answers questions about
 * progress from the same collection's item counts. The collection is looked up through the player
 * on each call and not kept, so the counts are current ones. Rounds played, total points and the
 * reward index are derived from those counts and are not stored. A room without a collection reads
 * every item as 0, and changes to its items are dropped.
 */
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1RoomModel.h"

#include <algorithm>

#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/value/Json.h"

BINGO_REGISTER_CLASS(bingo::TrnRoomType1RoomModel,
                     "com.torvik.bingo.roomextensions.tournament.type_1::TrnRoomType1RoomModel")

namespace bingo {

namespace {

// The slab rewards are this model's own data.
struct ModelKey : core::nsModelSetter::Open {
    static core::nsModelSetter get() { return nsModelSetterKey(); }
};

}  // namespace

TrnRoomType1RoomModel::TrnRoomType1RoomModel() {
    roomType_ = TYPE_TOURNAMENT_TYPE_1;
}

void TrnRoomType1RoomModel::init(const std::string& roomId, const platform::Value& settingsRoom,
                                 const platform::Value& config) {
    RoomModel::init(roomId, settingsRoom, config);
    flyingXPEnabled_ = false;
    const auto own = collection();
    params_ = own ? TournamentRules::params(own->rawData().get("level_info")) : std::nullopt;
    // Both lists are emptied before the check, so a repeated init neither appends to old slabs nor
    // leaves them behind when the new record has none.
    pointsSlabs_.clear();
    rewards_.clear();
    if (!params_) {
        core::Log::logError("TrnRoomType1RoomModel: room " + xmlId() + " has no tournament slabs");
        return;
    }
    for (const auto& slab : params_->slabs) {
        pointsSlabs_.push_back(slab.points);
        // The reward is kept as JSON text beside its threshold at the same index;
        // pointsSlabsRewards() parses it again on each call.
        rewards_.push_back(platform::Json::stringify(slab.reward));
    }
}

std::shared_ptr<RoomCollection> TrnRoomType1RoomModel::collection() const {
    const auto player = getInjectedInstance<BingoPlayer>();
    return player && player->collections() ? player->collections()->getRoomCollection(xmlId()) : nullptr;
}

int TrnRoomType1RoomModel::itemCount(const std::string& itemId) const {
    const auto own = collection();
    return own ? own->getItemCount(itemId) : 0;
}

void TrnRoomType1RoomModel::addItem(const std::string& itemId, int delta) {
    if (const auto own = collection()) own->addItem(ModelKey::get(), itemId, delta);
}

int TrnRoomType1RoomModel::playedRounds() const {
    // If ROUNDS is 3, 2 left means round 1 was played, and 5 left is held at 0 rather than -2.
    // Without a collection 0 are left, which reads as all rounds played.
    return std::clamp(TournamentRules::ROUNDS - itemCount(ITM_ID_ROUND_LEFT), 0, TournamentRules::ROUNDS);
}

std::int64_t TrnRoomType1RoomModel::totalPoints() const {
    // Widening the first count makes both additions 64-bit, so three large int counts cannot
    // overflow.
    return static_cast<std::int64_t>(itemCount(ITM_ID_ROUND_1_SCORE)) + itemCount(ITM_ID_ROUND_2_SCORE) +
           itemCount(ITM_ID_ROUND_3_SCORE);
}

int TrnRoomType1RoomModel::calculateRewardIndex() const {
    // Rounds left take precedence over points: the index stays 0 however high the score is until
    // the last round is used. After that, -1 can also mean that the room has no tournament
    // parameters.
    if (itemCount(ITM_ID_ROUND_LEFT) >= 1) return 0;
    return params_ ? TournamentRules::rewardIndex(params_->slabs, totalPoints()) : -1;
}

std::vector<std::shared_ptr<RewardData>> TrnRoomType1RoomModel::pointsSlabsRewards() const {
    std::vector<std::shared_ptr<RewardData>> out;
    for (const auto& text : rewards_) {
        auto data = getInjectedInstance<RewardData>();
        if (!data) data = std::make_shared<RewardData>();
        // Text that does not parse becomes an empty object instead of being skipped, so entry i
        // still belongs to pointsSlabs()[i].
        data->init(ModelKey::get(), platform::Json::parseOr(text, platform::Value::object()));
        out.push_back(std::move(data));
    }
    return out;
}

}  // namespace bingo
