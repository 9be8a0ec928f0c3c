#pragma once

#include <array>

#include "bingo/view/popups/PopupGameSummary.h"
#include "core/ns/nsVOSetter.h"

namespace bingo {

// The tournament round's summary: the points table of the three rounds beside the round's
// counters. It grants nothing and opens no chest; the chests won only count among the items.
class TrnRoomType1GameSummary : public PopupGameSummary, private core::nsVOSetter::Open {
public:
    // The item the round's chests count under.
    static constexpr const char* CHEST_ITEM = "123";
    static constexpr int NOT_PLAYED = -1;

    // The points of rounds 1 to 3, NOT_PLAYED for a round still to come.
    void setRoundsPoints(core::nsViewSetter, const std::array<int, 3>& points) { _roundsPoints = points; }
    const std::array<int, 3>& roundsPoints() const { return _roundsPoints; }

protected:
    void loadCompleteListener(platform::display::DisplayObjectPtr display,
                              const platform::Value& data = platform::Value(nullptr)) override;
    void addReward(int statType, int qty) override;
    void addChests(bool autoOpen = false) override;
    void openChests() override;

private:
    std::array<int, 3> _roundsPoints{NOT_PLAYED, NOT_PLAYED, NOT_PLAYED};
};

}  // namespace bingo
