/*
 * Runs a plane card: a mark made in play rolls the cell's hidden die and moves a plane along a
 * route of stops, and reaching enough different stops claims the bingo. The result is settled at
 * once in _logical and _approvedCities, while the display follows through a queue, _diceFlow:
 * diceRollFlow() plays the die, fly() moves the plane, moveEnded() shows the stamp and starts the
 * next roll. A rejoined card is rebuilt by replay() with no animation. Claiming, the end of the
 * game and cleanUp() stop the plane, and delayed calls do nothing once _viewAlive is false.
 */
#include "bingo/roomextensions/special/rm_15/SplRoom15CardView.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/player/collection/CollectionLevel.h"
#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "bingo/roomextensions/special/generic/SplRoomTargets.h"
#include "bingo/roomextensions/special/rm_15/SplRoom15CardModel.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/Formatting.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom15CardView, "com.torvik.bingo.roomextensions.special.rm_15::SplRoom15CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = PlaneRoomRules;

namespace {

constexpr double CELL_X = 11.5, CELL_Y = 61.2, CELL_STEP_X = 51.6, CELL_STEP_Y = 52.3;
constexpr double PLANE_X = 38.05, PLANE_Y = 292.1;
constexpr double DIE_X = 244.05, DIE_Y = 87.1;
constexpr double MARKER_X = 62.8, MARKER_STEP_X = 51, MARKER_Y = 267.7, MARKER_STEP_Y = -51.6;
// Share of the distance between a point's neighbours used as its tangent: 0 would give straight
// legs, 0.5 the usual Catmull-Rom curve.
constexpr double CURVINESS = 0.2;
// Stops 0 to 7, then the turning loops above stop 7 (8-10) and left of stop 0 (11-13).
constexpr double ROUTE[14][2] = {{33.2, 292.65},   {83.2, 292.65},   {133.2, 292.65},  {187.2, 292.65},
                                 {243.75, 292.65}, {242.45, 236.15}, {242.45, 183.15}, {242.45, 128.15},
                                 {262.2, 75.15},   {237.2, 52.15},   {212.2, 75.15},   {2.2, 262.15},
                                 {-23.8, 286.15},  {2.2, 317.15}};
// Both loops end on the stop they left, so the plane turns round and is back in place for the
// return.
constexpr int LOOP_TOP[] = {8, 9, 10, 7};
constexpr int LOOP_LEFT[] = {11, 12, 13, 0};

// The turn of a plane resting on its last stop, by the stop before it.
double restingRotation(int last, int before) {
    // y grows downward and the turn is clockwise, so 90 faces down. At both ends the plane rests
    // already turned for the way back: right at 0, down at the last stop.
    if (last == 0) return 0;
    if (last == R::LAST_STOP) return 90;
    const bool forward = last > before;
    // Stops 0 to 4 lie in the bottom row, the later ones in the climbing column: at 4 after 3 the
    // plane faces right (0), at 4 after 5 left (180), at 6 after 5 up (270).
    if (last <= 4) return forward ? 0 : 180;
    return forward ? 270 : 90;
}

// A point of the smooth curve through points at t (0 to 1), and its direction in degrees.
Point curveAt(const std::vector<Point>& points, double t, double* degrees) {
    // Splits t evenly over the legs between points, of which there must be at least two. With 4
    // legs, t = 0.6 gives 2.4: leg 2, 0.4 of the way along. The min below keeps t = 1 on the last
    // leg with u = 1 instead of one past it.
    const std::size_t segments = points.size() - 1;
    const double at = std::clamp(t, 0.0, 1.0) * static_cast<double>(segments);
    const std::size_t i = std::min(static_cast<std::size_t>(at), segments - 1);
    const double u = at - static_cast<double>(i);
    const Point& p0 = points[i];
    const Point& p1 = points[i + 1];
    // At either end the missing neighbour is replaced by the end point itself, which shortens the
    // tangent there and keeps the index in range.
    const Point& before = points[i == 0 ? 0 : i - 1];
    const Point& after = points[std::min(i + 2, segments)];
    const Point m0{CURVINESS * (p1.x - before.x), CURVINESS * (p1.y - before.y)};
    const Point m1{CURVINESS * (after.x - p0.x), CURVINESS * (after.y - p0.y)};
    const double u2 = u * u, u3 = u2 * u;
    // Cubic Hermite weights for the two points and their tangents, then the derivatives of those
    // weights, which give the direction of travel.
    const double h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    const double d00 = 6 * u2 - 6 * u, d10 = 3 * u2 - 4 * u + 1, d01 = -6 * u2 + 6 * u, d11 = 3 * u2 - 2 * u;
    const double dx = d00 * p0.x + d10 * m0.x + d01 * p1.x + d11 * m1.x;
    const double dy = d00 * p0.y + d10 * m0.y + d01 * p1.y + d11 * m1.y;
    // Where the curve hardly moves there is no direction, so the caller's angle is left as it was.
    if (degrees && std::hypot(dx, dy) > 1e-6) *degrees = std::atan2(dy, dx) * 180 / M_PI;
    return {h00 * p0.x + h10 * m0.x + h01 * p1.x + h11 * m1.x, h00 * p0.y + h10 * m0.y + h01 * p1.y + h11 * m1.y};
}

std::string continentText(const SplRoomModel* room, const std::string& word) {
    const auto t = [room](const char* id) { return room ? room->text(id) : std::string(); };
    if (word == "North") return t("316") + " " + t("322");
    if (word == "Asia") return t("318");
    if (word == "Africa") return t("319");
    if (word == "Europe") return t("320");
    if (word == "South") return t("317") + " " + t("322");
    return t("321");
}

}  // namespace

SplRoom15CardView::SplRoom15CardView() {
    _dynamicTitlePresent = false;
    const auto list = BingoUtils::getPosList(CELL_X, CELL_Y, CELL_STEP_X, CELL_STEP_Y);
    _cellPositions.assign(list.begin(), list.end());
}

SplRoom15CardView::~SplRoom15CardView() {
    *_viewAlive = false;
}

// The own fields are set before the base class builds the card. _initDone stays false until the
// end, so marks made during that build fly nothing; an exception before that point leaves it
// false, and the card then neither rolls nor claims.
void SplRoom15CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    _loadedClasses = roomModel ? roomModel->loadedClasses() : std::map<std::string, Value>{};
    _roomModel = roomModel;
    _scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    auto card = std::dynamic_pointer_cast<SplRoom15CardModel>(cardModel);
    _cardModel = card;
    SplRoomCardView::init(roomModel, pool, cardModel);
    core::Guard::reported([&] {
        if (!card) throw std::runtime_error("the card is no plane card");
        for (const auto& p : ROUTE)
            _planePath.emplace_back(p[0] * _scale, p[1] * _scale);
        const int level = collectionLevel();
        if (_itemId < 0 || _itemId > R::souvenirsAt(level)) {
            log("ERROR - item_id is no souvenir of the collection level:", _itemId);
            _itemId = 0;
        }
        _continent = R::continent(level, _itemId);
        _totalCount = SplRoomTargets::intTarget(*roomModel, R::TARGET_KEY, -1);
        if (_totalCount < 1) log("ERROR - the room's settings give no req_city: the card claims only when full");
        if (_active) buildMarkers();
        writeText("collectedTxt", "0");
        writeText("totalTxt", _totalCount >= 1 ? std::to_string(_totalCount) : "-");
        writeText("continentTxt",
                  core::Formatting::upperCase(continentText(dynamic_cast<SplRoomModel*>(roomModel.get()), _continent)));
        _plane = std::dynamic_pointer_cast<MovieClip>(newArt("plane"));
        if (_plane) {
            _plane->setX(PLANE_X * _scale);
            _plane->setY(PLANE_Y * _scale);
            _plane->setMouseEnabled(false);
            _plane->setMouseChildren(false);
            // The art's own scale: fly() grows the plane to 1.5 times this and shrinks it back.
            _planeScale = _plane->scaleX();
            addChild(_plane);
        }
        const auto marks = _active ? SplRoomCardData::rejoinedMarks(*card, R::CELLS) : std::vector<int>{};
        if (!marks.empty()) replay(marks);
        // Set after the replay but before the check below, because checkForBingo() returns at once
        // while it is false.
        _initDone = true;
        // A card joined again that already meets its target claims once its mediator listens.
        if (!marks.empty()) checkForBingo();
    });
}

void SplRoom15CardView::buildMarkers() {
    const int columns = static_cast<int>(_dimensions.size());
    _die = std::dynamic_pointer_cast<MovieClip>(newArt("dice"));
    for (int i = 0; i < MARKERS; ++i) {
        // The first markers run along the bottom, one per column, and the rest climb above the
        // last. With 5 columns, marker index 4 is at x 266.8, y 267.7 and index 5 right above it
        // at y 216.1, before scaling.
        const int j = i < columns ? 0 : i - columns + 1;
        const double x = (MARKER_X + std::min(i, std::max(columns, 1) - 1) * MARKER_STEP_X) * _scale;
        const double y = (MARKER_Y + j * MARKER_STEP_Y) * _scale;
        auto marker = newArt("cont" + _continent);
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(marker)) clip->gotoAndStop(i + 1);
        auto stamp = newArt("approved");
        for (const auto& art : {marker, stamp}) {
            if (!art) continue;
            art->setX(x);
            art->setY(y);
            art->setMouseEnabled(false);
            addChild(art);
        }
        if (stamp) stamp->setVisible(false);
        // Null art is stored too, because stop n is found at index n - 1.
        _markers.push_back(marker);
        _stamps.push_back(stamp);
    }
    if (_die) {
        _die->gotoAndStop(1);
        _die->setX(DIE_X * _scale);
        _die->setY(DIE_Y * _scale);
        _die->setMouseEnabled(false);
        _die->setMouseChildren(false);
        addChild(_die);
    }
}

void SplRoom15CardView::writeText(const char* name, const std::string& text) {
    auto bg = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    if (auto field = bg ? std::dynamic_pointer_cast<TextField>(bg->getChildByName(name)) : nullptr)
        field->setText(text);
}

DisplayObjectPtr SplRoom15CardView::newArt(const std::string& key) const {
    auto it = _loadedClasses.find(key);
    auto cls = it != _loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
    if (!cls) {
        log("ERROR - no art", key);
        return nullptr;
    }
    return cls->create();
}

int SplRoom15CardView::collectionLevel() const {
    auto level = _roomCollection ? _roomCollection->currentLevel() : nullptr;
    return std::clamp(level ? level->level() : 1, 1, R::LEVELS);
}

bool SplRoom15CardView::stampShown(int city) const {
    if (city < 1 || city > static_cast<int>(_stamps.size())) return false;
    const auto& stamp = _stamps[static_cast<std::size_t>(city - 1)];
    return stamp && stamp->visible();
}

// 0 when the card model is gone, the id has no cell or the cell has no die.
int SplRoom15CardView::dieOf(int cellId) const {
    auto card = _cardModel.lock();
    const auto at = getIndices(cellId);
    return card && at ? card->dieAt((*at)[0], (*at)[1]) : 0;
}

bool SplRoom15CardView::gone() const {
    return !*_viewAlive || isCleaned();
}

bool SplRoom15CardView::inRunningGame() const {
    auto room = _roomModel.lock();
    return room && room->userIsInActiveGame();
}

// True once the plane must not move any more: the view is gone, the claim is on its way or the
// game is not running.
bool SplRoom15CardView::halted() const {
    return gone() || _autoBingoCallMade || !inRunningGame();
}

void SplRoom15CardView::after(double seconds, std::function<void()> step) {
    std::weak_ptr<bool> alive = _viewAlive;
    _delays.erase(std::remove_if(_delays.begin(), _delays.end(), [](const auto& d) { return !d || !d->active(); }),
                  _delays.end());
    _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(seconds, [alive, step = std::move(step)] {
        if (auto flag = alive.lock(); flag && *flag) step();
    }));
}

void SplRoom15CardView::visit(int stop, bool showStamp) {
    // Stop 0 is the start and no city, and a stop reached again counts once: stops 3, 5 and 3 give
    // 2. During play the stamp waits for moveEnded(), so that it appears when the plane lands;
    // replay() shows it at once.
    if (stop == 0 || std::find(_approvedCities.begin(), _approvedCities.end(), stop) != _approvedCities.end()) return;
    _approvedCities.push_back(stop);
    _userCollectedCount = static_cast<int>(_approvedCities.size());
    writeText("collectedTxt", std::to_string(_userCollectedCount));
    if (showStamp && stop <= static_cast<int>(_stamps.size()))
        if (const auto& stamp = _stamps[static_cast<std::size_t>(stop - 1)]) stamp->setVisible(true);
}

void SplRoom15CardView::performAfterCellMark(int cellId) {
    // Marks of the build (restored daubs, boosters placed again) move nothing: the replay stands for them.
    if (_initDone && _active && !gone()) {
        const int n = dieOf(cellId);
        const auto at = getIndices(cellId);
        // _logical takes the roll now, ahead of the animation. After two quick daubs it has made
        // both moves while _screen may still stand where the first flight starts.
        _logical = R::roll(_logical, n);
        visit(_logical.stop, false);
        checkForBingo();
        // Tested after the claim check, so the mark that wins queues no roll; neither does a cell
        // without a die.
        if (!_autoBingoCallMade && inRunningGame() && n >= R::DIE_MIN && at) {
            _diceFlow.push_back(std::make_shared<DiceFlowVO>((*at)[0], (*at)[1], n));
            // A roll stays in the queue until its flight ends. A size of 1 thus means nothing else
            // is under way and the chain must be started; later rolls are picked up by
            // moveEnded().
            if (_diceFlow.size() == 1) {
                std::weak_ptr<bool> alive = _viewAlive;
                // Kept with the plane's tweens, so that a claim cancels it.
                _planeTweens.push_back(platform::tween::TweenEngine::shared().delayedCall(ROLL_DELAY, [this, alive] {
                    if (auto f = alive.lock(); f && *f) diceRollFlow();
                }));
            }
        }
    }
    SplRoomCardView::performAfterCellMark(cellId);
}

// Shows the front roll without removing it. The die is rewound and its face set before it plays
// once, and the end of that play starts fly(); without die art fly() follows at once.
void SplRoom15CardView::diceRollFlow() {
    if (halted() || _diceFlow.empty()) return;
    const int n = _diceFlow.front()->diceValue;
    if (!_die) {
        fly();
        return;
    }
    _die->gotoAndStop(1);
    if (auto face = std::dynamic_pointer_cast<MovieClip>(_die->getChildByName("mc"))) face->gotoAndStop(n);
    std::weak_ptr<bool> alive = _viewAlive;
    core::UIUtils::playAnim(_die, 1, platform::Callback([this, alive] {
                                if (auto f = alive.lock(); f && *f && !isCleaned()) fly();
                            }));
}

void SplRoom15CardView::fly() {
    if (gone() || _diceFlow.empty()) return;
    const int n = _diceFlow.front()->diceValue;
    // At an end stop the plane has already turned, so a flight from there adds no loop.
    const bool fromEnd = _screen.stop == 0 || _screen.stop == R::LAST_STOP;
    std::vector<int> flight;
    auto place = _screen;
    for (int i = 0; i < n; ++i) {
        place = R::step(place);
        flight.push_back(place.stop);
        if (fromEnd) continue;
        // Flying outward from stop 5, a 2 gives 6, 7, 8, 9, 10, 7: six points, the last four being
        // the loop back onto stop 7.
        if (place.stop == 0) flight.insert(flight.end(), std::begin(LOOP_LEFT), std::end(LOOP_LEFT));
        if (place.stop == R::LAST_STOP) flight.insert(flight.end(), std::begin(LOOP_TOP), std::end(LOOP_TOP));
    }
    // Recorded at take-off, so the next flight is reckoned from here and not from where the plane
    // is drawn.
    _screen = place;
    _lastFlight = flight;
    if (halted()) return;
    const int arrival = place.stop;
    if (!_plane) {
        moveEnded(arrival);
        return;
    }
    const double p = static_cast<double>(flight.size());
    std::vector<Point> points{{_plane->x(), _plane->y()}};
    for (int index : flight)
        points.push_back(_planePath[static_cast<std::size_t>(index)]);
    auto& engine = platform::tween::TweenEngine::shared();
    std::weak_ptr<bool> alive = _viewAlive;
    // Called on every update of the move, growth and shrink, so a claim or the end of the game
    // halts the plane where it is.
    const auto stopped = [this, alive](const char* what) {
        auto f = alive.lock();
        if (!f || !*f || !halted()) return false;
        log("the plane's " + std::string(what) + " stopped: the card claimed or the game is over");
        stopPlane();
        return true;
    };
    _flying = true;
    core::Guard::logged([&] {
        // One value t from 0 to 1 drives the flight; position and heading both come from
        // curveAt(), starting from the present angle.
        _progress.set("t", 0);
        Value move = Value::object();
        move.set("t", 1);
        move.set("ease", "Quad.easeInOut");
        Value progress = _progress;
        move.set("onUpdate", Value::function(platform::Callback([this, stopped, progress, points] {
                     if (stopped("move")) return;
                     double degrees = _plane->rotation();
                     const Point at = curveAt(points, progress.get("t").toNumber(), &degrees);
                     _plane->setX(at.x);
                     _plane->setY(at.y);
                     _plane->setRotation(degrees);
                 })));
        move.set("onComplete", Value::function(platform::Callback([this, alive, arrival] {
                     if (auto f = alive.lock(); f && *f && !halted()) moveEnded(arrival);
                 })));
        _planeTweens.push_back(engine.to(platform::tween::TweenTarget::of(_progress), MOVE_PER_POINT * p, move));
    });
    // Guarded apart from the move, so a failure here costs just the growth and the flight still
    // lands.
    core::Guard::logged([&] {
        Value grow = Value::object();
        grow.set("scaleX", _planeScale * 1.5);
        grow.set("scaleY", _planeScale * 1.5);
        grow.set("onUpdate", Value::function(platform::Callback([stopped] { stopped("growth"); })));
        _planeTweens.push_back(engine.to(platform::tween::DisplayTweenTarget::of(_plane), GROW_PER_POINT * p, grow));
    });
    core::Guard::logged([&] {
        // This delay is kept with the tweens, so stopPlane() also cancels a shrink that has not
        // begun.
        _planeTweens.push_back(engine.delayedCall(SHRINK_AFTER_PER_POINT * p, [this, alive, stopped, p] {
            auto f = alive.lock();
            if (!f || !*f || halted()) return;
            core::Guard::logged([&] {
                Value shrink = Value::object();
                shrink.set("scaleX", _planeScale);
                shrink.set("scaleY", _planeScale);
                shrink.set("onUpdate", Value::function(platform::Callback([stopped] { stopped("shrink"); })));
                _planeTweens.push_back(platform::tween::TweenEngine::shared().to(
                    platform::tween::DisplayTweenTarget::of(_plane), SHRINK_PER_POINT * p, shrink));
            });
        }));
    });
}

void SplRoom15CardView::moveEnded(int stop) {
    _flying = false;
    if (stop > 0 && stop <= static_cast<int>(_stamps.size()))
        if (const auto& stamp = _stamps[static_cast<std::size_t>(stop - 1)]) stamp->setVisible(true);
    // The finished roll leaves the queue before the next is looked at, as diceRollFlow() reads the
    // front.
    if (!_diceFlow.empty()) _diceFlow.pop_front();
    _planeTweens.erase(
        std::remove_if(_planeTweens.begin(), _planeTweens.end(), [](const auto& t) { return !t || !t->active(); }),
        _planeTweens.end());
    if (!_diceFlow.empty() && !halted()) diceRollFlow();
}

void SplRoom15CardView::stopPlane() {
    for (auto& tween : _planeTweens)
        if (tween) tween->kill();
    _planeTweens.clear();
}

// Rebuilds the state of a rejoined card from its marks, taken in order because each roll starts
// where the last one ended. Cells are switched off and stamps shown at once.
void SplRoom15CardView::replay(const std::vector<int>& marks) {
    std::vector<int> reached;
    R::Place place;
    for (int pos : marks) {
        if (const auto at = getIndices(pos)) setCellEnable((*at)[0], (*at)[1], false);
        place = R::roll(place, dieOf(pos), &reached);
        visit(place.stop, true);
    }
    _logical = _screen = place;
    if (reached.empty() || !_plane) return;
    const auto& point = _planePath[static_cast<std::size_t>(place.stop)];
    _plane->setX(point.x);
    _plane->setY(point.y);
    // With a single stop reached, the one before it was the start, 0.
    _plane->setRotation(restingRotation(reached.back(), reached.size() > 1 ? reached[reached.size() - 2] : 0));
}

bool SplRoom15CardView::checkForAutoBingo() {
    int called = 0;
    for (int pos = 0; pos < R::CELLS; ++pos)
        if (auto cell = getCellByPos(pos); cell && cell->daubState() == CellView::DAUB_TYPE_CALLED) ++called;
    return R::won(static_cast<int>(_approvedCities.size()), _totalCount, called, R::CELLS);
}

void SplRoom15CardView::checkForBingo() {
    if (_autoBingoCallMade || !_initDone || !_active || !inRunningGame() || !checkForAutoBingo()) return;
    setEnabled(false);
    // Set before the delay, so a further mark cannot schedule a second claim, and halted() turns
    // true for the plane at once.
    _autoBingoCallMade = true;
    after(CLAIM_DELAY, [this] {
        core::Guard::logged([&] {
            stopPlane();
            callAutoBingo();
        });
    });
}

Value SplRoom15CardView::setBingoAnimPayload(const Value& payload) {
    Value out = SplRoomCardView::setBingoAnimPayload(payload);
    // SplRoom15BingoAnim reads this number as the frame of its "item" clip.
    out.set("itemId", R::souvenirFrame(_itemId, collectionLevel()));
    return out;
}

void SplRoom15CardView::cleanUp() {
    // The flag falls first, so delayed calls set off during the teardown do nothing. The base
    // class runs after the guard, so it cleans up even if a step in here throws.
    core::Guard::logged([&] {
        *_viewAlive = false;
        stopPlane();
        for (auto& delay : _delays)
            if (delay) delay->kill();
        _delays.clear();
        _diceFlow.clear();
        core::UIUtils::removeChild(_plane);
        core::UIUtils::removeChild(_die);
        for (const auto& list : {&_markers, &_stamps})
            for (const auto& art : *list)
                core::UIUtils::removeChild(art);
        _markers.clear();
        _stamps.clear();
        _plane.reset();
        _die.reset();
        _approvedCities.clear();
        _planePath.clear();
    });
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
