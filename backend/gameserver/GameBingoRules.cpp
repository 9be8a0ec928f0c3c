/*
 * Deals cards with the offline generator and tests marks against the room's patterns, using one
 * random source that carries on from deal to deal. The cards dealt therefore depend on the seed
 * and on all earlier deals.
 */
#include "backend/gameserver/GameBingoRules.h"

#include "backend/gameserver/GameRoomSettings.h"
#include "rules/BingoRoundRules.h"
#include "rules/offlinegameplay/sfs/OfflineGameMetaVO.h"
#include "rules/offlinegameplay/sfs/OfflineSFSCardGenerator.h"

namespace backend {

GameBingoRules::GameBingoRules(std::uint64_t seed) : random_(seed) {}

std::vector<std::vector<int>> GameBingoRules::dealCards(const GameRoomSettings& room, int count) {
    auto mode = platform::Value::object();
    mode.set("numCols", platform::Value(room.cols));
    mode.set("numRows", platform::Value(room.rows));
    mode.set("difficulty", platform::Value(bingo::OfflineGameMetaVO::DIFFICULTY_REGULAR));
    bingo::OfflineGameMetaVO meta;
    meta.init(mode, random_);
    bingo::OfflineSFSCardGenerator generator;
    bingo::OfflineSFSCardGenerator::Setup setup;
    setup.roomXmlId = room.settingsRoomId;
    std::vector<std::vector<int>> cards;
    for (const auto& card : generator.getCards(count, meta, setup, random_)) {
        // The card is flattened column after column: with five numbers to a column, the first
        // fills positions 0 to 4 and the second starts at 5. Marks and patterns must count cells
        // the same way.
        std::vector<int> numbers;
        for (const auto& column : card.cells())
            numbers.insert(numbers.end(), column.begin(), column.end());
        cards.push_back(std::move(numbers));
    }
    return cards;
}

bingo::BingoRoundRules::Bingo GameBingoRules::findBingo(const GameRoomSettings& room, const std::vector<bool>& marked) {
    // A position outside the marks counts as unmarked, so a pattern larger than the card cannot
    // read past the vector.
    return bingo::BingoRoundRules::findBingo(room.settingsRoomId, room.patterns, [&](int pos) {
        return pos >= 0 && pos < static_cast<int>(marked.size()) && marked[static_cast<std::size_t>(pos)];
    });
}

}  // namespace backend
