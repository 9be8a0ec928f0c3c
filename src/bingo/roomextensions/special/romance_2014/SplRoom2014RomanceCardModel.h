#pragma once

#include <array>
#include <memory>

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A romance card: 5 columns of 4 cells split between the boy and the girl, each figure with its
// [position, target] pair. The card calls bingo by itself; the target is the room configuration's
// "daubsPerCharacter", and a configuration without a usable one gives a target of -1 (logged), for
// which no card ever calls.
class SplRoom2014RomanceCardModel : public CardModel {
public:
    using Positions = std::array<std::array<int, 2>, 2>;

    static constexpr int BOY = 0;
    static constexpr int GIRL = 1;

    static int getCharIndex(int cellId);

    bool init(int cardId, const platform::Value& cardData) override;

    // Shared with the card view, which writes the positions.
    const std::shared_ptr<Positions>& charactersPositions() const { return _charactersPositions; }

private:
    std::shared_ptr<Positions> _charactersPositions = std::make_shared<Positions>();
};

}  // namespace bingo
