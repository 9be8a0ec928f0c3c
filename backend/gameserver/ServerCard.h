#pragma once

#include "platform/value/Value.h"

#include <vector>

namespace backend {

// The server's own record of one dealt card: its numbers, the marks it accepted and the boosters on
// it. Claims are judged from these marks, never from what the client reports.
class ServerCard {
public:
    struct Booster {
        int type;
        int id;
        int pos;
    };

    ServerCard(int id, std::vector<int> numbers);

    int id() const { return id_; }
    int cellCount() const { return static_cast<int>(numbers_.size()); }
    bool validPos(int pos) const { return pos >= 0 && pos < cellCount(); }
    int numberAt(int pos) const { return numbers_[pos]; }
    // A cell counts as marked once a daub or a report marked it, or while a free-cell booster
    // lies on it: the client shows and counts such a cell daubed whether or not it reports it.
    bool isMarked(int pos) const { return marked_[pos] || holdsFreeCell(pos); }
    // Per cell, whether it counts as marked.
    std::vector<bool> marks() const;
    int markCount() const { return static_cast<int>(markSeq_.size()); }
    // The marked cells in the order the server accepted them; free cells once reported.
    const std::vector<int>& markSequence() const { return markSeq_; }
    // Marks a cell once; false when a daub or a report already marked it.
    bool mark(int pos);
    // Positions neither marked nor holding a booster.
    std::vector<int> freePositions() const;

    void addBooster(int type, int id, int pos) { boosters_.push_back({type, id, pos}); }

    // Blast cells: dealt with the card ("bhid_set1" 1), each sets off its blast once.
    void setBlastCell(int pos) { blast_[static_cast<std::size_t>(pos)] = 1; }
    bool isBlastCell(int pos) const { return validPos(pos) && blast_[static_cast<std::size_t>(pos)] == 1; }
    void spendBlastCell(int pos) { blast_[static_cast<std::size_t>(pos)] = 2; }
    bool hasBoosterAt(int id, int pos) const;
    bool holdsFreeCell(int pos) const;

    // The hidden sets of a special room's card, one value per cell; dealt as "bhid_set1" and
    // "bhid_set2" in place of the blast cells.
    void setHiddenSets(std::vector<int> set1, std::vector<int> set2);
    bool hasHiddenSets() const { return !hidden1_.empty(); }
    int hidden1(int pos) const { return validPos(pos) && hasHiddenSets() ? hidden1_[pos] : 0; }
    // A room's second set may be shorter than the card (the miner's start and chest).
    int hidden2(int pos) const {
        return pos >= 0 && static_cast<std::size_t>(pos) < hidden2_.size() ? hidden2_[pos] : 0;
    }
    void setHidden2(int pos, int value) {
        if (pos >= 0 && static_cast<std::size_t>(pos) < hidden2_.size()) hidden2_[pos] = value;
    }
    const std::vector<int>& hidden1Set() const { return hidden1_; }
    const std::vector<int>& hidden2Set() const { return hidden2_; }
    // A special cell whose effect has been used.
    bool isSpent(int pos) const { return validPos(pos) && spent_[pos]; }
    void spend(int pos) {
        if (validPos(pos)) spent_[pos] = true;
    }

    // What a room's judge keeps of the card beyond what the client is dealt (when the bomb room's
    // bombs were armed, the rocket's launch); empty until the judge keeps some.
    std::vector<int>& judgeState() { return judgeState_; }
    const std::vector<int>& judgeState() const { return judgeState_; }

    // The collection item the card carries ("item_id"), 0 for none.
    int itemId() const { return itemId_; }
    void setItemId(int id) { itemId_ = id; }

    bool active() const { return active_; }
    bool wildActive() const { return wildActive_; }
    void setWildActive(bool active) { wildActive_ = active; }
    int bingoCount() const { return bingoCount_; }
    int badBingoCount() const { return badBingoCount_; }
    int rank() const { return rank_; }
    void winBingo(int rank);
    void loseBingo() { ++badBingoCount_; }

    // The card object of "rae19".
    platform::Value toWire() const;

private:
    int id_;
    std::vector<int> numbers_;
    std::vector<bool> marked_;
    // Per cell: 0 plain, 1 blast cell, 2 blast cell whose blast went off.
    std::vector<int> blast_;
    std::vector<int> hidden1_;
    std::vector<int> hidden2_;
    std::vector<bool> spent_;
    std::vector<int> judgeState_;
    std::vector<int> markSeq_;
    std::vector<Booster> boosters_;
    int itemId_ = 0;
    bool active_ = true;
    bool wildActive_ = false;
    int bingoCount_ = 0;
    int badBingoCount_ = 0;
    int rank_ = -1;
};

}  // namespace backend
