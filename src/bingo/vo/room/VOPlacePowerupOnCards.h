#pragma once

#include <vector>

#include "core/ns/nsVOSetter.h"
#include "core/vo/EventDataVO.h"

namespace bingo {

// The placements of a collected booster as the booster-use reply gives them.
class VOPlacePowerupOnCards : public core::EventDataVO {
public:
    explicit VOPlacePowerupOnCards(int boosterId) : id_(boosterId) {}

    // One entry per card key of the reply (card index as text), each with its placements' "pos";
    // the reply's other keys are skipped.
    void init(core::nsVOSetter, const platform::Value& ackData);

    int id() const { return id_; }
    const std::vector<int>& cardIds() const { return cardIds_; }
    const std::vector<std::vector<int>>& cellIds() const { return cellIds_; }
    // Card index as text to the placement list as the server sent it.
    const platform::Value& cardsData() const { return cardsData_; }

private:
    int id_;
    std::vector<int> cardIds_;
    std::vector<std::vector<int>> cellIds_;
    platform::Value cardsData_ = platform::Value::object();
};

}  // namespace bingo
