#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/rm_15/DiceFlowVO.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Tween.h"
#include "rules/special/PlaneRoomRules.h"

namespace bingo {

class SplRoom15CardModel;

// A card of the plane room, 4 x 4 over 1-60. Each mark rolls the cell's die and a small plane
// flies that many stops along a route of a start and seven cities (along the bottom of the
// card and up its right side, turning at either end); the city where a roll ends is stamped.
// The card claims by itself once it has visited the room's "req_city" cities or every cell is
// marked. Rolls are shown one after another; the count and the claim go by the marks at once.
class SplRoom15CardView : public SplRoomCardView {
public:
    static constexpr double ROLL_DELAY = 0.2;
    static constexpr double CLAIM_DELAY = 0.15;
    static constexpr double MOVE_PER_POINT = 0.75;
    static constexpr double GROW_PER_POINT = 0.15;
    static constexpr double SHRINK_AFTER_PER_POINT = 0.3;
    static constexpr double SHRINK_PER_POINT = 0.2;
    static constexpr int MARKERS = PlaneRoomRules::LAST_STOP;

    SplRoom15CardView();
    ~SplRoom15CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void cleanUp() override;

    int userCollectedCount() const { return _userCollectedCount; }
    int totalCount() const { return _totalCount; }
    const std::vector<int>& approvedCities() const { return _approvedCities; }
    PlaneRoomRules::Place logicalPlace() const { return _logical; }
    PlaneRoomRules::Place screenPlace() const { return _screen; }
    std::size_t rollsWaiting() const { return _diceFlow.size(); }
    bool flying() const { return _flying; }
    const std::string& continent() const { return _continent; }
    const std::shared_ptr<platform::display::MovieClip>& plane() const { return _plane; }
    const std::shared_ptr<platform::display::MovieClip>& die() const { return _die; }
    const std::vector<platform::display::DisplayObjectPtr>& markers() const { return _markers; }
    bool stampShown(int city) const;
    // The route points, scaled, and the flight of the roll being shown.
    const std::vector<platform::display::Point>& planePath() const { return _planePath; }
    const std::vector<int>& lastFlight() const { return _lastFlight; }

protected:
    void performAfterCellMark(int cellId) override;
    bool checkForAutoBingo() override;
    platform::Value setBingoAnimPayload(const platform::Value& payload) override;

private:
    int dieOf(int cellId) const;
    bool inRunningGame() const;
    bool halted() const;
    void visit(int stop, bool showStamp);
    void checkForBingo();
    void diceRollFlow();
    void fly();
    void moveEnded(int stop);
    void replay(const std::vector<int>& marks);
    void stopPlane();
    void buildMarkers();
    void writeText(const char* name, const std::string& text);
    int collectionLevel() const;
    platform::display::DisplayObjectPtr newArt(const std::string& key) const;
    void after(double seconds, std::function<void()> step);
    bool gone() const;

    int _userCollectedCount = 0;
    int _totalCount = -1;
    bool _flying = false;
    double _scale = 1;
    double _planeScale = 1;
    std::string _continent;
    PlaneRoomRules::Place _logical;
    PlaneRoomRules::Place _screen;
    std::vector<int> _approvedCities;
    std::vector<int> _lastFlight;
    std::vector<platform::display::Point> _planePath;
    std::deque<std::shared_ptr<DiceFlowVO>> _diceFlow;
    std::map<std::string, platform::Value> _loadedClasses;
    std::weak_ptr<SplRoom15CardModel> _cardModel;
    std::weak_ptr<RoomModel> _roomModel;
    std::shared_ptr<platform::display::MovieClip> _plane;
    std::shared_ptr<platform::display::MovieClip> _die;
    std::vector<platform::display::DisplayObjectPtr> _markers;
    std::vector<platform::display::DisplayObjectPtr> _stamps;
    platform::Value _progress = platform::Value::object();
    std::vector<platform::tween::TweenPtr> _planeTweens;
    std::vector<platform::tween::TweenPtr> _delays;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
