/*
 * Builds a card from its record, then answers for its cells, daubs and boosters during the round.
 * init lays the cells out column by column, and the running position it hands out is the key
 * shared by the hidden values, the marks and the boosters. Daubs are kept in the marks, apart from
 * the cells, and the bingo test combines them with the patterns of the injected room. A listener
 * registered by a successful init turns daub acknowledgements into instant-bingo claims until
 * cleanUp removes it.
 */
#include "bingo/models/room/card/CardModel.h"

#include <cmath>

#include "bingo/models/room/RoomModel.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "platform/mvc/Injector.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo {

using platform::Value;

bool CardModel::fail(std::string reason) {
    lastError_ = std::move(reason);
    return false;
}

bool CardModel::init(int cardId, const Value& cardData) {
    id_ = cardId;
    data_ = cardData;
    // Filled only when empty, so a title set through setTitle before init is kept.
    if (title_.empty()) title_ = {"B", "I", "N", "G", "O"};
    // Cleared ahead of the checks, so a record that is refused leaves no cells or marks of an
    // earlier one behind.
    marks_.clear();
    cells_.clear();
    dimensions_.clear();
    extraDataSet1_.clear();
    extraDataSet2_.clear();
    lastError_.clear();

    const auto columns = cardData.get("card_nums");
    const auto hidden1 = cardData.get("bhid_set1");
    const auto hidden2 = cardData.get("bhid_set2");
    const auto markSeq = cardData.get("mark_seques");
    const auto markValues = cardData.get("mark_values");
    if (!columns.isArray()) return fail("card_nums is not a list of columns");
    if (!hidden1.isArray() || !hidden2.isArray()) return fail("bhid_set1 or bhid_set2 missing");
    if (markSeq.isArray() && !markValues.isArray()) return fail("mark_seques without mark_values");
    for (const auto& column : columns.elements())
        if (!column.isArray()) return fail("card_nums is not a list of columns");

    // The hidden sets are flat lists indexed by position, while card_nums is nested. With columns
    // of 5, row 2 of column 1 has position 5 + 2 = 7 and takes entry 7 of both sets.
    int running = 0;
    for (const auto& column : columns.elements()) {
        const int size = static_cast<int>(column.length());
        Column cellColumn;
        std::vector<int> extra1Column, extra2Column;
        for (int r = 0; r < size; ++r) {
            const int pos = running + r;
            const int extra1 = hidden1.at(pos).toInt();
            const int extra2 = hidden2.at(pos).toInt();
            auto cell = createCell();
            if (!cell) return fail("the cell class cannot be made");
            cell->init(id_, pos, column.at(r).toInt(), extra1, extra2);
            cellColumn.push_back(std::move(cell));
            extra1Column.push_back(extra1);
            extra2Column.push_back(extra2);
        }
        dimensions_.push_back(size);
        cells_.push_back(std::move(cellColumn));
        extraDataSet1_.push_back(std::move(extra1Column));
        extraDataSet2_.push_back(std::move(extra2Column));
        running += size;
    }

    // Restores daubs already made, in their order. A position listed twice keeps its first value,
    // because addMarkedNum refuses the repeat.
    if (markSeq.isArray())
        for (std::size_t i = 0; i < markSeq.length(); ++i)
            marks_.addMarkedNum(markSeq.at(i).toInt(), markValues.at(i).toInt());
    const auto boosters = cardData.get("all_booster");
    if (boosters.isArray())
        for (const auto& entry : boosters.elements())
            marks_.pushBooster(entry.get("pos").toInt(), entry.get("id").toInt());
    if (!active()) autoBingo_ = false;
    // A second init must not add another listener, or one acknowledgement would send the claim
    // twice. The handler reads the id and marks when the event arrives, so it also serves a card
    // that was initialised again.
    if (!daubAckListener_)
        daubAckListener_ = addEventListener(core::BingoSFSEvent::ACK_DAUB, [this](platform::events::Event& e) {
            auto* ack = dynamic_cast<core::GameEvent*>(&e);
            const auto claim = ack ? instantBingoClaimFor(ack->eventData()->data()) : Value();
            if (!claim.isUndefined())
                dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AEVT_CHCk_IBNGO, claim));
        });
    return true;
}

// Without an injector the cell is a plain CellModel; with one but no room, CellModel is still made
// through the injector. A room that gives no class, or one that isn't a CellModel, yields null,
// and init then fails.
std::shared_ptr<CellModel> CardModel::createCell() const {
    const auto in = injector();
    if (!in) return std::make_shared<CellModel>();
    const auto room = getInjectedInstance<RoomModel>();
    const auto cls = room ? room->getClass(RoomModel::CLASS_CELL_MODEL) : platform::mvc::ClassRef::of<CellModel>();
    return cls ? std::dynamic_pointer_cast<CellModel>(in->instantiate(cls)) : nullptr;
}

bool CardModel::hasABingo() const {
    const auto room = getInjectedInstance<RoomModel>();
    return room && room->patterns() && marks_.hasABingo(room->patterns()->cellsList());
}

// A card with a bingo counted is finished whatever its "active" field says. Otherwise a missing
// field means active, and only a value loosely equal to 0 turns the card off.
bool CardModel::active() const {
    if (data_.get("bingo_cnt").toNumber() > 0) return false;
    return !(data_.has("active") && data_.get("active").looseEquals(Value(0)));
}

// A power-up value above the threshold is reported even for an undaubed cell. Otherwise a daubed
// cell gives its number and an undaubed one 0. The indices are not checked, so they must be in
// range.
int CardModel::getDaubStatusForBingoCall(int col, int row) const {
    const auto& cell = cells_[col][row];
    if (cell->powerupValue() > CellModel::VALUE_POWERUP_START) return cell->powerupValue();
    return marks_.hasMarked(cell->id()) ? cell->value() : 0;
}

VOBingoCall CardModel::getDataForBingoCall() const {
    VOBingoCall call;
    call.cid = id_;
    for (std::size_t c = 0; c < cells_.size(); ++c)
        for (std::size_t r = 0; r < cells_[c].size(); ++r)
            call.dbdNums.push_back(getDaubStatusForBingoCall(static_cast<int>(c), static_cast<int>(r)));
    call.jsdbdSeq = marks_.daubSequences();
    return call;
}

// Searches column by column and returns the first match, or {-1, -1} when the number isn't on the
// card.
CardModel::Indices CardModel::getCellIndex(int number) const {
    for (std::size_t c = 0; c < cells_.size(); ++c)
        for (std::size_t r = 0; r < cells_[c].size(); ++r)
            if (cells_[c][r]->value() == number) return {static_cast<int>(c), static_cast<int>(r)};
    return {-1, -1};
}

// Takes the first column's length for every column, so it agrees with the positions from init when
// columns are equally long: with 5 rows, column 2, row 3 gives 13.
int CardModel::getCellPos(int col, int row) const {
    return col * (dimensions_.empty() ? 0 : dimensions_[0]) + row;
}

// Reverses getCellPos: with 5 rows, 13 gives column 2, row 3. Position -1 marks a booster on the
// whole card, so it has no cell.
CardModel::Indices CardModel::getCellIndices(int pos) const {
    const int size = dimensions_.empty() ? 0 : dimensions_[0];
    if (pos == -1 || size == 0) return {-1, -1};
    return {static_cast<int>(std::floor(static_cast<double>(pos) / size)), pos % size};
}

std::shared_ptr<CellModel> CardModel::getCellByPos(int pos) const {
    // Walk the columns so that cards whose columns differ in length find the cell of that id.
    if (pos < 0) return nullptr;
    int running = 0;
    for (const auto& column : cells_) {
        const int size = static_cast<int>(column.size());
        // With columns of 3 and 5 cells, position 4 is past the first column, so running becomes 3
        // and row 1 of the second is returned.
        if (pos < running + size) return column[pos - running];
        running += size;
    }
    return nullptr;
}

Value CardModel::instantBingoClaimFor(const Value& ackData) const {
    if (!ackData.get("cid").looseEquals(Value(id_))) return Value();
    const auto pos = ackData.get("pos");
    if (marks_.getBoosterAt(pos.toInt()) != PowerupTypes::BSTR_INSTB) return Value();
    auto claim = Value::object();
    claim.set("cid", id_);
    claim.set("pos", pos.toInt());
    return claim;
}

void CardModel::cleanUp() {
    // Zeroing the id after removal lets a later init register the listener again.
    removeEventListener(daubAckListener_);
    daubAckListener_ = 0;
    for (auto& column : cells_)
        for (auto& cell : column)
            cell->cleanUp();
    cells_.clear();
    BingoModel::cleanUp();
}

std::string CardModel::toString() const {
    std::string out = "Card, ID : " + std::to_string(id_);
    for (std::size_t c = 0; c < cells_.size(); ++c) {
        out += "\nCol " + std::to_string(c) + ":: {";
        for (std::size_t r = 0; r < cells_[c].size(); ++r) {
            if (r > 0) out += ", ";
            out += "Cell " + std::to_string(cells_[c][r]->value());
        }
        out += "}";
    }
    return out;
}

}  // namespace bingo
