#include "backend/gameserver/LocalRoundBounds.h"

#include "platform/value/Json.h"
#include "rules/BingoRoundRules.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/offlinegameplay/sfs/OfflineGameMetaVO.h"
#include "rules/offlinegameplay/sfs/OfflineModes.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"

#include <pugixml.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>

namespace backend {

namespace {

// What a daubed coin cell pays on the device.
constexpr std::int64_t COINS_PER_COIN_CELL = 30;
// Every card is dealt with one chest cell and one coin cell.
constexpr std::int64_t DEALT_CELLS_OF_EACH = 1;

int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, INT_MAX));
}

// How often a booster can fall due in a round: its quota, and again each time the mode hands it
// out first (those draws are not held to the quota).
std::int64_t boosterUses(const bingo::OfflineGameMetaVO& meta, const platform::Value& mode, int boosterId) {
    std::int64_t uses = std::max(0, meta.boostersQuota().at(static_cast<std::size_t>(boosterId - 1)));
    const platform::Value first = mode.get("boostersOverride");
    for (const auto& id : first.elements())
        if (id.toInt() == boosterId) ++uses;
    return uses;
}

LocalRoundBounds::Most mostInMode(const platform::Value& mode, int cardCost, int cards) {
    bingo::OfflineSFSRandom random(0);
    bingo::OfflineGameMetaVO meta;
    meta.init(mode, random);
    const std::int64_t cells = std::max<std::int64_t>(0, std::int64_t{meta.numCols()} * meta.numRows());
    // A cell pays once, when first daubed; a new player's daubs earn two and a half times as much.
    const std::int64_t daubXp = std::max<std::int64_t>(meta.daubXP(), std::llround(meta.daubXP() * 2.5));
    // Each booster use lays one cell on every card.
    auto cellsOf = [&](int boosterId, std::int64_t dealt) {
        return std::min(cells, dealt + boosterUses(meta, mode, boosterId));
    };
    // A card wins once a round, so the best its cards can do is the round's first places.
    std::int64_t bingoChips = 0;
    for (int rank = 0; rank < cards; ++rank)
        bingoChips += std::int64_t{std::max(0, cardCost)} * bingo::BingoRoundRules::chipsMultiplier(rank);

    LocalRoundBounds::Most most;
    most.xp = clampToInt(cards * cells * daubXp);
    most.boosterChips = clampToInt(cards * cellsOf(bingo::PowerupTypes::BSTR_CHIPS, 0));
    most.chips = clampToInt(bingoChips + most.boosterChips);
    most.daubXp = clampToInt(daubXp);
    most.leastDaubXp = std::max(0, meta.daubXP());
    most.coins =
        clampToInt(COINS_PER_COIN_CELL * cards * cellsOf(bingo::PowerupTypes::BSTR_COINS, DEALT_CELLS_OF_EACH));
    return most;
}

}  // namespace

LocalRoundBounds::LocalRoundBounds(platform::Value modes) : modes_(std::move(modes)) {}

platform::Value LocalRoundBounds::readModes(const std::string& dataDir, std::string_view settingsXml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(settingsXml.data(), settingsXml.size())) return {};
    const auto asset = doc.document_element().child("assets").find_child_by_attribute(
        "asset", "id", bingo::OfflineModes::ASSET_OFFLINE_MODES);
    const std::filesystem::path relative = asset.attribute("res_url").as_string();
    // Only a file under the data folder.
    if (relative.empty() || relative.is_absolute() ||
        std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; }))
        return {};
    std::ifstream file(std::filesystem::path(dataDir) / relative, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    auto modes = platform::Json::parse(text, &error);
    if (!modes || !modes->get("list").isObject()) {
        std::clog << "[LocalRoundBounds] no offline modes in " << relative.string() << " (" << error
                  << "): local rounds are held to the device's default mode\n";
        return {};
    }
    return *modes;
}

LocalRoundBounds::Most LocalRoundBounds::most(const std::string& settingsRoomId, int cardCost, int cards) const {
    // A device that has not loaded the document yet plays by the defaults, in any room.
    std::set<std::string> keys;
    for (int level = 1; level <= bingo::OfflineModes::OFFLINE_MODE_LEVEL; ++level) {
        for (int xp : {1, 2}) {
            bingo::OfflineSFSPlayerInfo player;
            player.level = level;
            player.xp = xp;
            if (const auto key = bingo::OfflineModes::modeKey(settingsRoomId, player)) keys.insert(*key);
        }
    }
    Most most = mostInMode(platform::Value(), cardCost, cards);
    for (const auto& key : keys) {
        const Most inMode = mostInMode(modes_.get("list").get(key), cardCost, cards);
        most.xp = std::max(most.xp, inMode.xp);
        most.chips = std::max(most.chips, inMode.chips);
        most.coins = std::max(most.coins, inMode.coins);
        most.daubXp = std::max(most.daubXp, inMode.daubXp);
        most.boosterChips = std::max(most.boosterChips, inMode.boosterChips);
        most.leastDaubXp = std::min(most.leastDaubXp, inMode.leastDaubXp);
    }
    return most;
}

namespace {

std::int64_t coinCells(int coins) {
    return (std::int64_t{std::max(0, coins)} + COINS_PER_COIN_CELL - 1) / COINS_PER_COIN_CELL;
}

}  // namespace

std::int64_t LocalRoundBounds::leastXpWith(const Most& most, int coins) {
    return coinCells(coins) * most.leastDaubXp;
}

std::int64_t LocalRoundBounds::fewestCallsForCoins(int cards, int coins) {
    const std::int64_t cellsPerCall = std::int64_t{2} * std::max(1, cards);
    return (coinCells(coins) + cellsPerCall - 1) / cellsPerCall;
}

}  // namespace backend
