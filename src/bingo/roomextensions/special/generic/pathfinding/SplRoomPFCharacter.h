#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/core/view/BingoView.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/tween/Tween.h"
#include "rules/special/SplRoomGenAStar.h"

namespace bingo {

class RoomModel;

// The walking figure of the walker rooms: stands on one cell of a grid, walks a searched route
// cell by cell, digs into the next cell or blasts a distant one, one keyframe pose at a time.
// Every step runs from delayed calls and tweens that end when the figure is cleaned up.
class SplRoomPFCharacter : public BingoView {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_WALK = 1;
    static constexpr int STATE_JUMP = 2;
    static constexpr int STATE_FALL = 3;
    static constexpr int STATE_DIGG = 4;
    static constexpr int STATE_DIGG_UP = 5;
    static constexpr int STATE_DIGG_DOWN = 6;
    static constexpr int STATE_PRESS = 7;
    static constexpr int DIR_LEFT = 0;
    static constexpr int DIR_RIGHT = 1;
    // Seconds a walk, climb or drop takes per cell.
    static constexpr double STEP_SECONDS = 0.5;
    static constexpr double POSE_DELAY = 0.05;
    static constexpr double CRACK_DELAY = 0.5;

    using Point = SplRoomGenAStar::GridPoint;
    using Path = SplRoomGenAStar::Path;
    using Node = SplRoomGenAStarNode;
    using Done = std::function<void()>;

    ~SplRoomPFCharacter() override;

    virtual void init(const std::shared_ptr<RoomModel>& roomModel);
    void scaleCharacter(double scale) { _extraScale = scale; }
    void setPosRect(const std::vector<double>& rect);
    void setPos(int column, int row);
    bool updateState(int state, int facing);

    void walkTo(const Path& nodes, Done onDone = {});
    void dig(const Path& nodes, Done digCallback = {}, Done finalCallback = {});
    void digTile(const Node& node, Done digCallback = {}, Done finalCallback = {});
    void digRemote(const Node& node, Done digCallback = {}, Done finalCallback = {});

    int state() const { return _state; }
    int direction() const { return _direction; }
    Point pos() const { return _pos; }
    bool isWalking() const { return _walking; }
    const std::shared_ptr<core::ScriptAnimator>& display() const { return _display; }
    static const char* stateName(int state);
    // `at`, a place in `parent`'s space, moved to the nearest whole pixel of the stage. The walker
    // and its cell effects stand on whole pixels wherever they are on the card, so that each frame
    // of a pose is drawn once and shown again on every cell.
    static platform::display::Point onWholePixel(const platform::display::Point& at,
                                                 const platform::display::DisplayObject& parent);

    void cleanUp() override;

protected:
    virtual void createAnims(const std::shared_ptr<RoomModel>&) {}
    virtual void postStateUpdate();
    std::array<double, 2> getCoords(Point cell) const;
    void playTransitAnim(Done onDone);
    // The eight poses of both walker rooms, from the loaded classes and "otherScripts".
    void buildStandardPoses(const RoomModel& roomModel);
    std::shared_ptr<core::ScriptAnimator> makePose(const RoomModel& roomModel, const std::string& classKey,
                                                   const std::string& scriptName) const;
    std::shared_ptr<core::ScriptAnimator> poseOf(int state) const;
    double layoutScale() const;

    int _state = 0;
    int _direction = 0;
    std::shared_ptr<core::ScriptAnimator> _display;
    std::shared_ptr<core::ScriptAnimator> _displayIdle, _displayWalk, _displayJump, _displayFall, _displayDig,
        _displayDigUp, _displayDigDown, _displayPress;
    Point _pos;
    std::vector<double> _posRect = {0, 0, 0, 0};
    bool _walking = false;
    double _extraScale = 1;

private:
    void walkStep(std::shared_ptr<Path> nodes, std::size_t index, Done onDone);
    // Moves the walker to `at` in its parent's space, on the nearest whole pixel.
    void placeAt(const std::array<double, 2>& at);
    void playOnce(Done onDone);
    void later(double seconds, Done fn);
    Done guarded(Done fn) const;

    std::vector<platform::tween::TweenPtr> _pending;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
