#pragma once

#include <vector>

#include "bingo/models/room/card/CardModel.h"
#include "rules/special/LightsRoomRules.h"

namespace bingo {

// A card of the lights room: only called numbers can be daubed; each cell hides a light colour
// from "bhid_set1". A card whose set is no colour per cell has none (every cell "noColor").
class SplRoom22CardModel : public CardModel {
public:
    static constexpr int COLOR_BLUE = LightsRoomRules::COLOR_BLUE;
    static constexpr int COLOR_GREEN = LightsRoomRules::COLOR_GREEN;
    static constexpr int COLOR_PINK = LightsRoomRules::COLOR_PINK;
    static constexpr int COLOR_YELLOW = LightsRoomRules::COLOR_YELLOW;
    static constexpr int NO_COLOR = LightsRoomRules::NO_COLOR;

    bool init(int cardId, const platform::Value& cardData) override;

    int noColor() const { return NO_COLOR; }
    // One colour per cell id (column-major).
    const std::vector<int>& colors() const { return _colors; }
    int colorAt(int cellId) const;

private:
    std::vector<int> _colors;
};

}  // namespace bingo
