/*
 * Turns a stored player into the tree of values sent to the client, and works out the level curve
 * and rewards that go with it. The build step copies counters and dates from the player, fills the
 * remaining keys with constants, and takes the level part from levelRange, which combines
 * levelStart and levelReward. RemotingGateway judges and pays a level-up with the same functions,
 * so the range shown and the rule applied agree. The only shared state is the level step.
 */
#include "backend/PlayerRecord.h"

#include <atomic>
#include <string>

#include "platform/value/Json.h"

namespace backend {

using platform::Value;

namespace {
std::atomic<std::int64_t> levelStep{100};
}  // namespace

// Experience needed for each level: a simple growing curve for the loopback back end.
std::int64_t PlayerRecord::levelStart(std::int64_t level) {
    // With the step at 100, levels 2, 3 and 4 start at 100, 300 and 600. One of two neighbouring
    // levels is even, so the division by 2 loses nothing.
    return level <= 1 ? 0 : levelStep.load() * (level - 1) * level / 2;
}

void PlayerRecord::setLevelStep(std::int64_t step) {
    levelStep = step;
}

Value PlayerRecord::levelReward(std::int64_t level) {
    Value reward = Value::object();
    // Reaching levels 50 and 100 pays a bit of everything.
    if (level + 1 == 50 || level + 1 == 100) {
        // Keyed by the level being completed: finishing 49 pays this for reaching 50.
        reward.set("1", 5000);
        reward.set("2", 50);
        reward.set("3", 5);
        reward.set("4", 5);
        return reward;
    }
    // Finishing level 5 pays 500 of type 1 and 5 of type 2; finishing level 6 pays 600 of type 1
    // alone.
    reward.set("1", 100 * level);
    if (level % 5 == 0) reward.set("2", 5);
    return reward;
}

Value PlayerRecord::levelRange(std::int64_t level) {
    Value range = Value::object();
    range.set("min_range", levelStart(level));
    // The upper bound is the next level's start, so ranges meet without a gap.
    range.set("max_range", levelStart(level + 1));
    // The reward travels as JSON text inside the record, not as a nested object.
    range.set("level_rwd", platform::Json::stringify(levelReward(level)));
    return range;
}

Value PlayerRecord::build(const Player& p, std::int64_t serverTimeSeconds) {
    Value info = Value::object();
    info.set("name", p.name);
    info.set("fname", p.name);
    info.set("xp", p.xp);
    info.set("level", p.level);
    info.set("chips", p.chips);
    info.set("coins", p.coins);
    info.set("boosters", p.boosters);
    info.set("keys", p.keys);
    info.set("bonus_time_left", 0);
    info.set("tour_time_left", -1);
    info.set("created_at", p.createdAt);
    info.set("updated_at", p.updatedAt);
    info.set("last_loggedin_at", p.lastLoggedInAt);
    info.set("last_bonus_coll_at", p.createdAt);
    info.set("fday_bns_coll_at", p.createdAt);
    info.set("image_url", "");
    info.set("source", "loopback");
    info.set("gender", "F");
    info.set("net_usr_id", p.netUserId);
    info.set("email", "");
    info.set("lgn_bonus", 100);
    info.set("cll_bonus", 0);
    info.set("base_bonus", 100);
    info.set("fday_bonus", 0);

    Value levelRange = PlayerRecord::levelRange(p.level);

    Value gifts = Value::object();
    gifts.set("result", Value::array());
    Value solo = Value::object();
    solo.set("time_left", -1);
    solo.set("room_config", "{}");
    solo.set("user_data", Value::object());
    Value store = Value::object();
    for (const char* kind : {"Chips", "Coins", "Boosters", "Keys"})
        store.set(kind, Value::array());

    // RemotingGateway::userData replaces several of these defaults when the matching service is
    // present.
    Value data = Value::object();
    data.set("user_info", info);
    data.set("level_range", levelRange);
    data.set("viral_info", Value::object());
    data.set("gifts_info", gifts);
    data.set("exclude_ids", "");
    data.set("collections", Value::array());
    data.set("soloBingo", solo);
    data.set("store_data", store);
    data.set("show_ads", 0);
    data.set("is_payer", 0);
    data.set("nonPayersChipLimit", 5000);
    data.set("last_played_room", R"({"room_type":"bingo","room_id":""})");
    data.set("show_rat_pp_at_lvl", "5");
    data.set("server_time", serverTimeSeconds);
    return data;
}

}  // namespace backend
