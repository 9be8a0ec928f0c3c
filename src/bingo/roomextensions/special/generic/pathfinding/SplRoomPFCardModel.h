#pragma once

#include <functional>
#include <vector>

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// The card of a walker room: a tap on a number not yet called does nothing, and the bingo claim
// carries the walker's route from the start instead of the daub sequence. The route is the one
// the card gave, or, for a claim made before the walker arrived, the route at claim time.
class SplRoomPFCardModel : public CardModel {
public:
    using RouteSource = std::function<std::vector<int>()>;

    SplRoomPFCardModel() { setAllowUnCalledNumberDaub(false); }

    bool init(int cardId, const platform::Value& cardData) override;
    VOBingoCall getDataForBingoCall() const override;

    void setPathSequence(std::vector<int> path) { _pathSequence = std::move(path); }
    // Asked at claim time while no route was given.
    void setRouteSource(RouteSource source) { _routeSource = std::move(source); }
    const std::vector<int>& pathSequence() const { return _pathSequence; }

    void cleanUp() override;

private:
    std::vector<int> _pathSequence;
    RouteSource _routeSource;
};

}  // namespace bingo
