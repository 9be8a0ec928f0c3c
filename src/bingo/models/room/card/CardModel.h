#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bingo/core/models/BingoModel.h"
#include "bingo/models/room/card/CardMarks.h"
#include "bingo/models/room/card/CellModel.h"
#include "bingo/vo/room/VOBingoCall.h"
#include "core/ns/nsModelSetter.h"
#include "platform/value/Value.h"

namespace bingo {

// One card of the player in the current round, built from a card record whose "card_nums" are
// already grouped into columns. Cells are numbered column by column: the cell in column c and
// row r has the running position (cells of earlier columns) + r. While it lives it hears every
// daub acknowledgement and claims the instant bingo of its own cells.
class CardModel : public BingoModel {
public:
    using Column = std::vector<std::shared_ptr<CellModel>>;
    using Indices = std::array<int, 2>;

    // False when the record cannot make a card (no columns, no hidden values, marks without
    // values); the card is then unusable and the reason is in lastError().
    virtual bool init(int cardId, const platform::Value& cardData);

    // Judged against the patterns of the room model in the injector.
    bool hasABingo() const;
    bool hasMarkedPattern(const std::vector<int>& cells) const { return marks_.hasMarkedPattern(cells); }
    bool active() const;
    platform::Value getData(const std::string& key) const { return data_.get(key); }
    int getBoosterAt(int pos) const { return marks_.getBoosterAt(pos); }
    virtual VOBingoCall getDataForBingoCall() const;

    Indices getCellIndex(int number) const;
    int getCellPos(int col, int row) const;
    Indices getCellIndices(int pos) const;
    std::shared_ptr<CellModel> getCellByPos(int pos) const;

    void addMarkedNum(core::nsModelSetter, int pos, int number) { marks_.addMarkedNum(pos, number); }
    void pushBooster(core::nsModelSetter, int pos, int boosterId) { marks_.pushBooster(pos, boosterId); }
    bool hasMarked(int pos) const { return marks_.hasMarked(pos); }
    std::vector<int> markedNumbers() const { return marks_.markedNumbers(); }
    std::vector<int> daubSequences() const { return marks_.daubSequences(); }
    std::vector<CardMarks::BoosterPair> booster() const { return marks_.boosters(); }
    const CardMarks& marks() const { return marks_; }

    // The instant-bingo claim {cid, pos} owed for a daub acknowledgement, or undefined when the
    // acknowledgement is for another card or its cell holds no instant bingo.
    platform::Value instantBingoClaimFor(const platform::Value& ackData) const;

    int id() const { return id_; }
    const platform::Value& data() const { return data_; }
    const std::vector<std::string>& title() const { return title_; }
    bool autoBingo() const { return autoBingo_; }
    bool allowUnCalledNumberDaub() const { return allowUnCalledNumberDaub_; }
    const std::vector<Column>& cells() const { return cells_; }
    const std::vector<int>& dimensions() const { return dimensions_; }
    const std::vector<std::vector<int>>& extraDataSet1() const { return extraDataSet1_; }
    const std::vector<std::vector<int>>& extraDataSet2() const { return extraDataSet2_; }
    const std::string& lastError() const { return lastError_; }

    void cleanUp() override;
    std::string toString() const;

protected:
    // A cell of the room's cell class, made by the injector; a plain cell without one.
    std::shared_ptr<CellModel> createCell() const;
    int getDaubStatusForBingoCall(int col, int row) const;
    void setTitle(std::vector<std::string> title) { title_ = std::move(title); }
    void setAutoBingo(bool on) { autoBingo_ = on && active(); }
    void setAllowUnCalledNumberDaub(bool on) { allowUnCalledNumberDaub_ = on; }

private:
    bool fail(std::string reason);

    int id_ = 0;
    platform::Value data_;
    std::vector<Column> cells_;
    std::vector<int> dimensions_;
    CardMarks marks_;
    std::vector<std::string> title_;
    bool autoBingo_ = false;
    bool allowUnCalledNumberDaub_ = true;
    std::vector<std::vector<int>> extraDataSet1_;
    std::vector<std::vector<int>> extraDataSet2_;
    std::string lastError_;
    platform::events::ListenerId daubAckListener_ = 0;
};

}  // namespace bingo
