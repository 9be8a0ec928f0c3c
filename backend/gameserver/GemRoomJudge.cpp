/*
 * Gives each card its gems and rules on the row blast that a daubed gem sets off. The gems are
 * stored as the card's first hidden set by deal, and judgeSpecialDaub later reads them back beside
 * the marks and spent cells kept on the same card. The card is changed only after every check has
 * passed, so a refused blast neither marks a cell nor uses up the gem.
 */
#include "backend/gameserver/GemRoomJudge.h"

#include <algorithm>
#include <cmath>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/GemRoomRules.h"

namespace backend {

BACKEND_REGISTER_ROOM_JUDGE(GemRoomJudge, GemRoomJudge::ROOM, "cfg_rm_03")

void GemRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    // A card of another size gets no gems here, and judgeSpecialDaub refuses a card without hidden
    // sets.
    if (card.cellCount() != bingo::GemRoomRules::CELLS) return;
    card.setHiddenSets(bingo::GemRoomRules::dealGems(random), std::vector<int>(card.cellCount(), 0));
}

std::string GemRoomJudge::judgeSpecialDaub(ServerCard& card, const platform::Value& params, const Context&) const {
    if (!card.hasHiddenSets()) return "the card has no gems";
    if (!card.active()) return "the card has already won";
    int gem = -1;
    if (!wholeNumber(params.get("valid_pos"), gem) || !card.validPos(gem)) return "valid_pos is no cell";
    std::vector<int> positions, sequence;
    if (!wholeNumbers(params.get("jsdbdPos"), positions) || !wholeNumbers(params.get("jsdbdSeq"), sequence) ||
        positions.size() != sequence.size() || positions.empty())
        return "jsdbdPos and jsdbdSeq are no matching lists";
    if (!bingo::GemRoomRules::isGem(card.hidden1(gem))) return "valid_pos holds no gem";
    // The gem's own daub was judged against the numbers called; until then it blasts nothing.
    if (!card.isMarked(gem)) return "the gem was never daubed";
    if (card.isSpent(gem)) return "the gem has blasted already";
    const auto row = bingo::GemRoomRules::rowCells(gem);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int p = positions[i];
        // Only cells of the gem's own row get through, so this also keeps positions off the card
        // from reaching mark below.
        if (p == gem || std::find(row.begin(), row.end(), p) == row.end()) return "a position lies outside the row";
        if (std::count(positions.begin(), positions.end(), p) > 1) return "a position is listed twice";
        if (i > 0 && sequence[i] != sequence[i - 1] + 1) return "jsdbdSeq is not consecutive";
    }
    // The numbers rise by one, so the first is the lowest: 0, 1, 2 passes, while -1, 0, 1 fails
    // here.
    if (sequence.front() < 0) return "jsdbdSeq starts below 0";
    card.spend(gem);
    for (int p : positions)
        card.mark(p);
    return {};
}

}  // namespace backend
