/*
 * Places a figure on grid cells and moves it along routes, with one keyframe pose shown per state.
 * updateState swaps the pose and puts the figure back on its cell; the walking and digging methods
 * chain such swaps with tweens and delayed calls, and pass control on through callbacks. _pos
 * changes only in setPos, so during a step it still names the cell the figure is leaving. Pending
 * callbacks share the _alive flag, which cleanUp clears. setPosRect must supply the grid first,
 * because the default cell size is zero and would put every cell at the same place.
 */
#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCharacter.h"

#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

using platform::Value;

// Covers a figure destroyed without cleanUp: the callbacks hold a raw this and test this flag
// before they use it.
SplRoomPFCharacter::~SplRoomPFCharacter() {
    *_alive = false;
}

// Doubles as the range check of updateState: a value outside 0 to 7 gives null. The STATE_
// constants index the array, so a new state needs its name at the matching place and a new upper
// bound.
const char* SplRoomPFCharacter::stateName(int state) {
    static const char* names[] = {"Idle", "Walk", "Jump", "Fall", "Dig", "DigUp", "DigDown", "Press"};
    return state >= STATE_IDLE && state <= STATE_PRESS ? names[state] : nullptr;
}

// createAnims is empty in this class; a subclass makes its poses there, for instance with
// buildStandardPoses. With no poses the figure still moves, since the code that plays a pose tests
// _display first.
void SplRoomPFCharacter::init(const std::shared_ptr<RoomModel>& roomModel) {
    if (roomModel) createAnims(roomModel);
}

double SplRoomPFCharacter::layoutScale() const {
    return UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
}

std::shared_ptr<core::ScriptAnimator> SplRoomPFCharacter::makePose(const RoomModel& roomModel,
                                                                   const std::string& classKey,
                                                                   const std::string& scriptName) const {
    const auto* special = dynamic_cast<const SplRoomModel*>(&roomModel);
    // A model that is not a SplRoomModel gives a null script, which fails the isObject test below,
    // so the pose is refused just as it is for missing art.
    const Value script = special ? special->otherScript(scriptName) : Value(nullptr);
    const auto& loaded = roomModel.loadedClasses();
    auto it = loaded.find(classKey);
    auto art = it == loaded.end() ? nullptr : it->second.native<platform::art::ArtClass>();
    auto display = art ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(art->create()) : nullptr;
    if (!display || !script.isObject()) {
        log("ERROR - no art or script for the pose", classKey, scriptName);
        return nullptr;
    }
    auto pose = std::make_shared<core::ScriptAnimator>(display, script.get("script"), script.get("totalFrames").toInt(),
                                                       layoutScale(), core::ScriptAnimator::DATA_FORMAT_2);
    pose->setMouseEnabled(false);
    // Drawn whole: each frame of a pose is one picture, shared by the walkers of every card.
    pose->setCacheAsBitmap(true);
    return pose;
}

void SplRoomPFCharacter::buildStandardPoses(const RoomModel& roomModel) {
    // Idle and walk use the same art and script, as do jump and fall, but each state gets its own
    // animator, so stopping or rewinding one pose leaves the others as they were.
    _displayIdle = makePose(roomModel, "animWalk", "walk");
    _displayWalk = makePose(roomModel, "animWalk", "walk");
    _displayJump = makePose(roomModel, "animJump", "jump");
    _displayFall = makePose(roomModel, "animJump", "jump");
    _displayDig = makePose(roomModel, "animDL", "dig_l");
    _displayDigUp = makePose(roomModel, "animDU", "dig_u");
    _displayDigDown = makePose(roomModel, "animDD", "dig_d");
    _displayPress = makePose(roomModel, "animPress", "press");
}

std::shared_ptr<core::ScriptAnimator> SplRoomPFCharacter::poseOf(int state) const {
    switch (state) {
        case STATE_IDLE:
            return _displayIdle;
        case STATE_WALK:
            return _displayWalk;
        case STATE_JUMP:
            return _displayJump;
        case STATE_FALL:
            return _displayFall;
        case STATE_DIGG:
            return _displayDig;
        case STATE_DIGG_UP:
            return _displayDigUp;
        case STATE_DIGG_DOWN:
            return _displayDigDown;
        case STATE_PRESS:
            return _displayPress;
        default:
            return nullptr;
    }
}

// The four values are the left and top of cell (0, 0), then the cell width and height. A shorter
// list is ignored and the former grid stays, which keeps the indexing in getCoords in range.
void SplRoomPFCharacter::setPosRect(const std::vector<double>& rect) {
    if (rect.size() >= 4) _posRect.assign(rect.begin(), rect.begin() + 4);
}

// With a grid of {10, 20, 50, 40}, the cell in column 2 and row 3 is at x = 10 + 2 * 50 = 110 and
// y = 20 + 3 * 40 = 140.
std::array<double, 2> SplRoomPFCharacter::getCoords(Point cell) const {
    return {_posRect[0] + cell.x * _posRect[2], _posRect[1] + cell.y * _posRect[3]};
}

platform::display::Point SplRoomPFCharacter::onWholePixel(const platform::display::Point& at,
                                                          const platform::display::DisplayObject& parent) {
    // Rounding is done in stage space, so the result may be fractional in the parent. In an
    // unscaled parent at stage x 10.3, a local 5 is 15.3 on the stage, rounds to 15 and comes back
    // as 4.7.
    const auto global = parent.localToGlobal(at);
    return parent.globalToLocal({std::round(global.x), std::round(global.y)});
}

void SplRoomPFCharacter::placeAt(const std::array<double, 2>& at) {
    const auto* holder = parent();
    // Without a parent there is no path to the stage, so the place is used unrounded; updateState
    // places the figure again at the next pose.
    const auto place = holder ? onWholePixel({at[0], at[1]}, *holder) : platform::display::Point{at[0], at[1]};
    setX(place.x);
    setY(place.y);
}

void SplRoomPFCharacter::setPos(int column, int row) {
    _pos = {column, row};
    placeAt(getCoords(_pos));
}

bool SplRoomPFCharacter::updateState(int state, int facing) {
    // An unknown state changes nothing: the current pose, facing and place all stay.
    if (!stateName(state)) return true;
    _state = state;
    _direction = facing;
    // A pose starts with the walker at rest on its cell, placed again: the card may have moved
    // since it stepped there.
    placeAt(getCoords(_pos));
    // The old pose must be stopped and taken off before _display is pointed at the new one, or it
    // would stay on screen under it.
    if (_display) {
        _display->stop();
        core::UIUtils::removeChild(_display, false);
    }
    _display = poseOf(state);
    if (_display) {
        _display->setScaleX(_extraScale);
        _display->setScaleY(_extraScale);
        _display->setX(0);
        _display->setY(0);
        addChild(_display);
        _display->gotoAndStop(1);
    }
    // Runs last, so that an override finds the new pose already attached and resting on its first
    // frame.
    postStateUpdate();
    return true;
}

void SplRoomPFCharacter::postStateUpdate() {
    if (_state == STATE_IDLE && _display) _display->gotoAndStop(1);
}

SplRoomPFCharacter::Done SplRoomPFCharacter::guarded(Done fn) const {
    // The weak pointer covers a destroyed figure, and the flag's value covers one that was cleaned
    // up but is still referenced elsewhere. An empty fn is allowed and makes a callback that does
    // nothing.
    std::weak_ptr<bool> alive = _alive;
    return [alive, fn = std::move(fn)] {
        auto flag = alive.lock();
        if (flag && *flag && fn) fn();
    };
}

void SplRoomPFCharacter::later(double seconds, Done fn) {
    // The handle is kept so that cleanUp can kill a call that has not fired yet.
    _pending.push_back(platform::tween::TweenEngine::shared().delayedCall(seconds, guarded(std::move(fn))));
}

void SplRoomPFCharacter::walkTo(const Path& nodes, Done onDone) {
    _walking = true;
    // Steps start at index 1 because node 0 is the cell the figure stands on. The shared copy of
    // the route outlives the caller's, and a route of no or one node ends at once, with onDone
    // called before walkTo returns.
    walkStep(std::make_shared<Path>(nodes), 1, std::move(onDone));
}

void SplRoomPFCharacter::walkStep(std::shared_ptr<Path> nodes, std::size_t index, Done onDone) {
    if (index >= nodes->size()) {
        // The flag and the idle pose are set before onDone, so that onDone can start another walk
        // without having its state overwritten here.
        _walking = false;
        updateState(STATE_IDLE, _direction);
        if (onDone) onDone();
        return;
    }
    // The direction stored in a node is the move that leaves it, so the step to node index is read
    // from node index - 1. Climbing and dropping keep the current facing.
    switch ((*nodes)[index - 1].direction()) {
        case SplRoomGenAStar::DIR_UP:
            updateState(STATE_JUMP, _direction);
            break;
        case SplRoomGenAStar::DIR_DOWN:
            updateState(STATE_FALL, _direction);
            break;
        case SplRoomGenAStar::DIR_LEFT:
            updateState(STATE_WALK, DIR_LEFT);
            break;
        case SplRoomGenAStar::DIR_RIGHT:
            updateState(STATE_WALK, DIR_RIGHT);
            break;
        default:
            break;
    }
    playTransitAnim(guarded([this, nodes, index, onDone] { walkStep(nodes, index + 1, onDone); }));
}

void SplRoomPFCharacter::playTransitAnim(Done onDone) {
    // The target is one cell from _pos in the direction of the state; the nodes' own coordinates
    // are not consulted. The route must therefore begin at the cell the figure is on.
    Point target = _pos;
    switch (_state) {
        case STATE_JUMP:
            --target.y;
            break;
        case STATE_FALL:
            ++target.y;
            break;
        case STATE_WALK:
            target.x += _direction == DIR_LEFT ? -1 : (_direction == DIR_RIGHT ? 1 : 0);
            break;
        default:
            // States that do not travel finish at once, which lets a route go on past a node that
            // gives no move.
            if (onDone) onDone();
            return;
    }
    if (_display) _display->play();
    const auto at = getCoords(target);
    Value vars = Value::object();
    vars.set("x", at[0]);
    vars.set("y", at[1]);
    std::weak_ptr<bool> alive = _alive;
    // The tween writes fractional positions, so each update is moved to a whole pixel again.
    vars.set("onUpdate", Value::function([this, alive] {
                 auto flag = alive.lock();
                 if (flag && *flag) placeAt({x(), y()});
             }));
    vars.set("onComplete", Value::function([this, alive, target, onDone] {
                 auto flag = alive.lock();
                 if (!flag || !*flag) return;
                 if (_display) _display->stop();
                 // The cell is committed before onDone, because the next step measures its target
                 // from _pos.
                 setPos(target.x, target.y);
                 if (onDone) onDone();
             }));
    _pending.push_back(platform::tween::TweenEngine::shared().to(
        platform::tween::DisplayTweenTarget::of(shared_from_this()), STEP_SECONDS, vars));
}

void SplRoomPFCharacter::dig(const Path& nodes, Done digCallback, Done finalCallback) {
    if (nodes.empty()) {
        if (finalCallback) finalCallback();
        return;
    }
    // The last node is the cell to dig and the one before it is where the figure stands to do so.
    // With four nodes it walks two steps to the third, digs, then steps into the fourth. With two
    // it digs from where it is, and a single node fills both roles.
    const Node standing = nodes.size() > 1 ? nodes[nodes.size() - 2] : nodes.front();
    const Node target = nodes.back();
    auto afterDig = [this, standing, target, finalCallback] {
        // The standing node leads this two-node route, so its direction, the one just dug in, also
        // drives the step into the opened cell.
        Node from = standing;
        walkTo(Path{from, target}, finalCallback);
    };
    if (nodes.size() > 2) {
        walkTo(Path(nodes.begin(), nodes.end() - 1),
               guarded([this, standing, digCallback, afterDig] { digTile(standing, digCallback, afterDig); }));
    } else {
        digTile(standing, digCallback, afterDig);
    }
}

void SplRoomPFCharacter::digTile(const Node& node, Done digCallback, Done finalCallback) {
    switch (node.direction()) {
        case SplRoomGenAStar::DIR_UP:
            updateState(STATE_DIGG_UP, _direction);
            break;
        case SplRoomGenAStar::DIR_DOWN:
            updateState(STATE_DIGG_DOWN, _direction);
            break;
        default:
            // A node with any direction other than up, down or left is dug facing right.
            updateState(STATE_DIGG, node.direction() == SplRoomGenAStar::DIR_LEFT ? DIR_LEFT : DIR_RIGHT);
            break;
    }
    // The pose rests on its first frame for 0.05 seconds before it plays. digCallback follows 0.5
    // seconds later, 0.55 after the pose change, while finalCallback waits for the pose to end;
    // neither waits for the other.
    later(POSE_DELAY, [this, digCallback, finalCallback] {
        if (digCallback) later(CRACK_DELAY, digCallback);
        playOnce(finalCallback);
    });
}

void SplRoomPFCharacter::digRemote(const Node& node, Done digCallback, Done finalCallback) {
    // Only the column decides the facing; a target in the figure's own column is faced right.
    updateState(STATE_PRESS, node.x() < _pos.x ? DIR_LEFT : DIR_RIGHT);
    later(POSE_DELAY, [this, digCallback, finalCallback] {
        // Unlike in digTile, the callback fires as the pose starts to play, with no crack delay.
        if (digCallback) digCallback();
        playOnce(finalCallback);
    });
}

void SplRoomPFCharacter::playOnce(Done onDone) {
    // With no art there is nothing to wait for, so the chain goes on at once instead of stalling.
    if (!_display) {
        if (onDone) onDone();
        return;
    }
    core::UIUtils::playScriptAnim(_display, 1, platform::Callback(guarded(std::move(onDone))));
}

void SplRoomPFCharacter::cleanUp() {
    *_alive = false;
    // The flag is already false here, so a callback that still runs during the teardown returns
    // without touching the poses.
    for (auto& step : _pending)
        if (step) step->kill();
    _pending.clear();
    for (auto* pose : {&_displayIdle, &_displayWalk, &_displayJump, &_displayFall, &_displayDig, &_displayDigUp,
                       &_displayDigDown, &_displayPress}) {
        if (*pose) (*pose)->cleanUp();
        pose->reset();
    }
    // _display is one of the eight poses cleaned above, so it is only released, not cleaned a
    // second time.
    _display.reset();
    BingoView::cleanUp();
}

}  // namespace bingo
