/*
 * Keeps what the server knows of a dealt card and writes it out for the client. The per-cell lists
 * are sized from the dealt numbers and indexed by position. mark fills both the flags and the
 * ordered sequence, while free-cell boosters are counted as marked only on reading, through marks
 * and isMarked. toWire turns this state into the card object without changing it.
 */
#include "backend/gameserver/ServerCard.h"

#include <algorithm>

#include "rules/models/room/powerup/PowerupTypes.h"

namespace backend {

namespace {

platform::Value intList(const std::vector<int>& values) {
    auto list = platform::Value::array();
    for (int v : values)
        list.push(platform::Value(v));
    return list;
}

}  // namespace

ServerCard::ServerCard(int id, std::vector<int> numbers) : id_(id), numbers_(std::move(numbers)) {
    // Sized from numbers_, because the numbers parameter has already been moved from.
    marked_.assign(numbers_.size(), false);
    blast_.assign(numbers_.size(), 0);
    spent_.assign(numbers_.size(), false);
}

// Takes both sets or neither. A refused pair leaves hasHiddenSets as it was, so a card that never
// got a set still writes its blast cells.
void ServerCard::setHiddenSets(std::vector<int> set1, std::vector<int> set2) {
    // The second set may be shorter than the card (the miner's start and chest), never longer.
    if (set1.size() != numbers_.size() || set2.size() > numbers_.size()) return;
    hidden1_ = std::move(set1);
    hidden2_ = std::move(set2);
}

bool ServerCard::mark(int pos) {
    if (!validPos(pos) || marked_[pos]) return false;
    marked_[pos] = true;
    markSeq_.push_back(pos);
    return true;
}

std::vector<int> ServerCard::freePositions() const {
    std::vector<int> free;
    for (int pos = 0; pos < cellCount(); ++pos) {
        const bool hasBooster =
            std::any_of(boosters_.begin(), boosters_.end(), [pos](const Booster& b) { return b.pos == pos; });
        if (!marked_[pos] && !hasBooster) free.push_back(pos);
    }
    return free;
}

bool ServerCard::hasBoosterAt(int id, int pos) const {
    return std::any_of(boosters_.begin(), boosters_.end(),
                       [&](const Booster& b) { return b.id == id && b.pos == pos; });
}

bool ServerCard::holdsFreeCell(int pos) const {
    return std::any_of(boosters_.begin(), boosters_.end(),
                       [pos](const Booster& b) { return b.pos == pos && bingo::PowerupTypes::isFreeCell(b.id); });
}

std::vector<bool> ServerCard::marks() const {
    std::vector<bool> out(marked_);
    // A booster's position is stored as given, so one that lies off the card is skipped here.
    for (const auto& b : boosters_)
        if (validPos(b.pos) && bingo::PowerupTypes::isFreeCell(b.id)) out[static_cast<std::size_t>(b.pos)] = true;
    return out;
}

void ServerCard::winBingo(int rank) {
    ++bingoCount_;
    active_ = false;
    // The first rank stays: -1 means unranked, so a win at rank 3 followed by one at rank 5 leaves
    // 3, while the bingo count becomes 2.
    if (rank_ < 0) rank_ = rank;
}

platform::Value ServerCard::toWire() const {
    auto card = platform::Value::object();
    card.set("id", platform::Value(id_));
    card.set("card_nums", intList(numbers_));
    const std::vector<int> hidden(numbers_.size(), 0);
    // A blast cell that went off is still sent as 1: states 0, 1, 2 go out as 0, 1, 1.
    std::vector<int> blast;
    for (int b : blast_)
        blast.push_back(b == 0 ? 0 : 1);
    card.set("bhid_set1", intList(hasHiddenSets() ? hidden1_ : blast));
    card.set("bhid_set2", intList(hasHiddenSets() ? hidden2_ : hidden));
    // Runs parallel to mark_seques: numbers 5, 9, 14 marked at 2 and then 0 give positions 2, 0
    // and values 14, 5.
    std::vector<int> markValues;
    for (int pos : markSeq_)
        markValues.push_back(numbers_[pos]);
    card.set("mark_seques", intList(markSeq_));
    card.set("mark_values", intList(markValues));
    auto boosters = platform::Value::array();
    for (const auto& b : boosters_) {
        auto entry = platform::Value::object();
        entry.set("type", platform::Value(b.type));
        entry.set("id", platform::Value(b.id));
        entry.set("pos", platform::Value(b.pos));
        boosters.push(entry);
    }
    card.set("all_booster", boosters);
    card.set("bingo_cnt", platform::Value(bingoCount_));
    card.set("badbingo_cnt", platform::Value(badBingoCount_));
    card.set("active", platform::Value(active_ ? 1 : 0));
    card.set("rank", platform::Value(rank_));
    card.set("item_id", platform::Value(itemId_));
    card.set("active_crd_bst", platform::Value(wildActive_ ? 1 : -1));
    card.set("lst_col_itm", platform::Value("-1"));
    card.set("mark_wild", platform::Value::array());
    card.set("mark_patrns", platform::Value::array());
    return card;
}

}  // namespace backend
