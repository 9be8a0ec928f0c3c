#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/models/room/card/CardModel.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

class RoomCollection;

// A card of the photo room: only called numbers can be daubed. The first value of "bhid_set1" is
// the card's photo threshold; "frontEndData" the picture a card that has won already took. The
// bingo call names the card's picture ("cardItmId").
class SplRoom20CardModel : public CardModel, protected core::nsModelSetter::Open {
public:
    SplRoom20CardModel();

    bool init(int cardId, const platform::Value& cardData) override;
    VOBingoCall getDataForBingoCall() const override;

    // Cell (column c, row r) at [c][r].
    const std::vector<std::vector<int>>& imgValues() const { return _imgValues; }
    // The daub place from which a shot is a photo; -1 when the card gives none (no photo, no claim).
    int threshold() const { return _threshold; }
    int cardItemId() const { return _cardItemId; }
    void setCardItemId(int picture) { _cardItemId = picture; }
    // The pictures the player's cards took since the buy-card screen last opened; adding to it
    // adds to the player's count.
    int bingoCount() const;
    void addBingoCount(int add);
    // Draws a new picture order, keeps it in the room collection and saves it on the server.
    void setExtraUserData(const std::shared_ptr<RoomCollection>& collection, const std::string& roomId);
    // The source the orders are shuffled with: a whole number from 0 to below its argument.
    void setRandomSource(std::function<int(int)> randomBelow) { _randomBelow = std::move(randomBelow); }

private:
    std::vector<std::vector<int>> _imgValues;
    int _threshold = -1;
    int _cardItemId = 0;
    std::function<int(int)> _randomBelow;
};

}  // namespace bingo
