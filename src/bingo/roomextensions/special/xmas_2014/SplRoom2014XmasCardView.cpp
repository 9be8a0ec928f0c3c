/*
 * Draws and animates a socks card: a mark shows the cell's die, turns the ring of socks by its
 * value and drops the cell's ball into the front sock if that is empty. The state is kept twice:
 * _ring takes a mark at once and decides the win, while _socks, the list on screen, catches up as
 * the mark queue calls serve. From there control runs through playDiceAnim, diceShowCallback,
 * moveSocks beside the ball's fall, placeBallOnSock and daubFlowEndCallback, which lets the queue
 * go on. Marks made before a rejoin go through replay instead, without animation.
 */
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCardView.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/generic/SplRoomWholePixels.h"
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCardModel.h"
#include "bingo/vo/room/VOBingoAnimGood.h"
#include "core/utils/Guard.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014XmasCardView,
                     "com.torvik.bingo.roomextensions.special.xmas_2014::SplRoom2014XmasCardView")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = XmasRoomRules;

namespace {

// The card's geometry (layout SPL_2014_XMAS_CARD), by index.
enum : std::size_t {
    // The order is that of the numbers in the layout row and in DEFAULT_LAYOUT, and the first four
    // are also copied to _cellPositions, so an entry cannot be moved or inserted here alone.
    CELL_X,
    CELL_Y,
    PITCH_X,
    PITCH_Y,
    RING_X,
    SOCK_Y,
    SOCK_STEP,
    RING_WIN_X,
    RING_WIN_Y,
    RING_WIN_W,
    RING_WIN_H,
    BALL_X,
    BALL_Y,
    UNUSED,
    FALL_Y,
    ENTER_Y,
    CHUTE_X,
    CHUTE_Y,
    CHUTE_W,
    CHUTE_H,
    RING_BASE_X,
    LAYOUT_SIZE
};

constexpr double DEFAULT_LAYOUT[] = {15.2, 41, 51.7, 52.3, 250, 265, -53, -21, -50, 254, 102,
                                     249,  19, 79,   200,  259, 224, -10, 52,  337, 35};

Value one(const char* key, double value) {
    Value vars = Value::object();
    vars.set(key, value);
    return vars;
}

std::shared_ptr<platform::art::ArtClass> classOf(const std::map<std::string, Value>& classes, const char* key) {
    const auto it = classes.find(key);
    return it != classes.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
}

}  // namespace

SplRoom2014XmasCardView::SplRoom2014XmasCardView() {
    _dynamicTitlePresent = false;
    auto row = UILayout::getValues(UILayoutKeys::SPL_2014_XMAS_CARD);
    // A row that is too short is dropped whole, so its numbers never mix with the defaults.
    if (row && row->size() >= LAYOUT_SIZE)
        _layout = *row;
    else
        _layout.assign(std::begin(DEFAULT_LAYOUT), std::end(DEFAULT_LAYOUT));
    _cellPositions.assign(_layout.begin(), _layout.begin() + 4);
}

SplRoom2014XmasCardView::~SplRoom2014XmasCardView() {
    *_viewAlive = false;
}

double SplRoom2014XmasCardView::at(std::size_t index) const {
    return index < _layout.size() ? _layout[index] : 0;
}

void SplRoom2014XmasCardView::init(const std::shared_ptr<RoomModel>& roomModel,
                                   const std::shared_ptr<core::AssetsClassPool>& pool,
                                   const std::shared_ptr<CardModel>& cardModel) {
    const auto classes = roomModel ? roomModel->loadedClasses() : std::map<std::string, Value>{};
    _socksClass = classOf(classes, "Spl2014Xmas_Socks");
    _ballClass = classOf(classes, "Spl2014Xmas_Ball");
    _diceClass = classOf(classes, "Spl2014Xmas_Dice");
    auto card = std::dynamic_pointer_cast<SplRoom2014XmasCardModel>(cardModel);
    _cardModel = card;
    SplRoomCardView::init(roomModel, pool, cardModel);
    core::Guard::reported([&] {
        // Stopping here leaves _initDone false, so later marks start no animation and claim no
        // win.
        if (!card) throw std::runtime_error("the card is no socks card");
        if (!_socksClass || !_ballClass || !_diceClass) log("ERROR - the room's art has no socks, balls or dice");
        // The card's art never changes: one raster under the ring and the dice, not its many parts.
        if (_background) _background->setCacheAsBitmap(true);
        _marks = std::make_unique<SplRoomMarkQueue>(
            [this](int cellId, const SplRoomMarkQueue::Done& done) { serve(cellId, done); }, [this] { return gone(); });
        _chute = std::make_shared<core::FlashSprite>();
        _chute->setMouseEnabled(false);
        _chute->setMouseChildren(false);
        if (_cellsContainer) {
            // The window shares the chute's parent and so its coordinates. By default it spans y
            // from -10 to 327, and a ball below that is out of sight.
            auto chuteWindow = windowOf(at(CHUTE_X), at(CHUTE_Y), at(CHUTE_W), at(CHUTE_H));
            _cellsContainer->addChild(_chute);
            _cellsContainer->addChild(chuteWindow);
            _chute->setMask(chuteWindow);
        }
        _ringContainer = std::make_shared<core::FlashSprite>();
        _ringContainer->setMouseEnabled(false);
        _ringContainer->setMouseChildren(false);
        addChild(_ringContainer);
        // The window is a sibling of the ring, not its child, so it stands still while the ring
        // slides under it. By default it shows x from 14 to 268: the five socks stand at 250 down
        // to 38, and the first copy waits outside at -15.
        auto ringWindow =
            windowOf(at(RING_BASE_X) + at(RING_WIN_X), at(SOCK_Y) + at(RING_WIN_Y), at(RING_WIN_W), at(RING_WIN_H));
        addChild(ringWindow);
        _ringContainer->setMask(ringWindow);
        for (int type = 1; type <= R::SOCKS; ++type) {
            auto sock = std::make_shared<Sock>(type, _socksClass);
            _socks.push_back(sock);
            _ringContainer->addChild(sock);
        }
        // The socks must exist before the replay, which reorders them, and are placed only after
        // it.
        if (card->hasSets()) replay(SplRoomCardData::rejoinedMarks(*card, R::CELLS));
        refreshSocks();
        // Until this is set, performAfterCellMark queues nothing and addWinAnim and checkForBingo
        // do nothing.
        _initDone = true;
        if (!_active) {
            // A card that has won already shows its win at its end, and never calls again.
            _autoBingoCallMade = true;
            playBingoAnim(nsViewSetterKey(), cardModel->getData("rank").toInt() + 1, true);
        }
        // The replayed marks may already complete the card.
        checkForBingo();
    });
}

DisplayObjectPtr SplRoom2014XmasCardView::windowOf(double x, double y, double w, double h) const {
    auto window = std::make_shared<Shape>();
    window->graphics().beginFill(0);
    window->graphics().drawRect(x, y, w, h);
    window->graphics().endFill();
    window->setMouseEnabled(false);
    return window;
}

// Brings the ring and the socks to where the earlier marks left them. Order matters: each die
// turns on from the last position, and only the first ball to reach a sock stays.
void SplRoom2014XmasCardView::replay(const std::vector<int>& marks) {
    auto card = _cardModel.lock();
    for (int pos : marks) {
        const auto cell = getIndices(pos);
        if (!card || !cell) continue;
        const int c = (*cell)[0], r = (*cell)[1];
        setCellEnable(c, r, false);
        const int value = card->ballAt(c, r);
        R::apply(_ring, card->dieAt(c, r), value);
        // Turn first, then drop, as in the animation: from the start a die of 3 puts sock 4 in
        // front, and the ball goes into that one.
        turnList(card->dieAt(c, r));
        if (!_socks.front()->hasBall())
            _socks.front()->resume(std::make_shared<Ball>(R::ballType(value), value, _ballClass));
    }
}

// Moves the first d socks to the end of the list. With five socks a 3 turns 1 2 3 4 5 into 4 5 1 2
// 3, and a 6 turns the list by one. The second modulo keeps a negative d in range.
void SplRoom2014XmasCardView::turnList(int d) {
    if (_socks.empty()) return;
    const int turns = ((d % R::SOCKS) + R::SOCKS) % R::SOCKS;
    std::rotate(_socks.begin(), _socks.begin() + turns, _socks.end());
}

void SplRoom2014XmasCardView::refreshSocks() {
    if (!_ringContainer) return;
    // The ring goes back to its base position together with the new order of the list; doing only
    // one of the two would make the socks jump.
    _ringContainer->setX(at(RING_X));
    for (std::size_t i = 0; i < _socks.size(); ++i) {
        _socks[i]->setX(static_cast<double>(i) * at(SOCK_STEP));
        _socks[i]->setY(at(SOCK_Y));
    }
}

bool SplRoom2014XmasCardView::gone() const {
    return !*_viewAlive || isCleaned();
}

void SplRoom2014XmasCardView::performAfterCellMark(int cellId) {
    auto card = _cardModel.lock();
    const auto cell = getIndices(cellId);
    if (_initDone && !gone() && card && card->hasSets() && cell && _marks) {
        const int c = (*cell)[0], r = (*cell)[1];
        R::apply(_ring, card->dieAt(c, r), card->ballAt(c, r));
        // Read before the push, which may call serve at once. It tells serve whether this mark
        // found the queue at rest.
        _idle = !_marks->busy();
        _marks->push(cellId);
        // The claim goes with the mark that wins, while its animation still runs: a round can
        // close before a long queue of animations has run out.
        checkForBingo();
    }
    SplRoomCardView::performAfterCellMark(cellId);
}

void SplRoom2014XmasCardView::serve(int cellId, const SplRoomMarkQueue::Done& done) {
    auto card = _cardModel.lock();
    const auto cell = getIndices(cellId);
    if (!card || !cell) {
        // The queue waits for done, so a mark that cannot be shown must still report it.
        done();
        return;
    }
    const int c = (*cell)[0], r = (*cell)[1];
    const int value = card->ballAt(c, r);
    _current = std::make_shared<XmasDiceFlowVO>(c, r, card->dieAt(c, r), R::ballType(value), value);
    _currentDone = done;
    // Only a mark that found the queue at rest waits FIRST_DELAY; those queued behind it follow on
    // directly.
    if (_idle) {
        _idle = false;
        after(FIRST_DELAY, [this] { playDiceAnim(); });
    } else {
        playDiceAnim();
    }
}

void SplRoom2014XmasCardView::playDiceAnim() {
    if (gone() || !_current) return;
    const auto& flow = *_current;
    const std::string key = keyOf(flow.colIndex, flow.rowIndex);
    auto ball = std::make_shared<Ball>(flow.ballType, flow.ballValue, _ballClass);
    // On its way the ball is one raster that moves behind the chute's window, not its parts drawn
    // over each other again at every step; in a sock it is drawn with the sock.
    ball->setCacheAsBitmap(true);
    ball->setX(at(BALL_X));
    ball->setY(at(BALL_Y));
    if (_chute) _chute->addChild(ball);
    // Kept by cell so that the later steps and cleanUp find the ball again.
    _balls[key] = ball;
    auto die = _diceClass ? _diceClass->create() : nullptr;
    if (!die) {
        // Without die art the ring and the ball still move, so the socks on screen keep up with
        // _ring.
        diceShowCallback();
        return;
    }
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(die)) clip->gotoAndStop(flow.diceValue);
    die->setMouseEnabled(false);
    const double w = die->width(), h = die->height();
    // Half the size is added because the art is placed by its centre. It is measured before the
    // die shrinks to 0.2, or the offset would be too small.
    die->setX(at(CELL_X) + flow.colIndex * at(PITCH_X) + w / 2);
    die->setY(at(CELL_Y) + flow.rowIndex * at(PITCH_Y) + h / 2);
    die->setScaleX(0.2);
    die->setScaleY(0.2);
    if (_cellsContainer) _cellsContainer->addChild(die);
    _dice[key] = die;
    tween(die, 0.2, core::scaledVars(1.1), [this, die] {
        tween(die, 0.05, core::scaledVars(1), [this] { after(0.3, [this] { diceShowCallback(); }); });
    });
}

void SplRoom2014XmasCardView::diceShowCallback() {
    if (gone() || !_current) return;
    const int d = _current->diceValue;
    // Both the ring and the ball must arrive before the ball goes to a sock. The count is set
    // before moveSocks, which reports at once when there is nothing to turn.
    _motionsLeft = 2;
    const auto motionDone = [this] {
        if (--_motionsLeft == 0) placeBallOnSock();
    };
    moveSocks(d, motionDone);
    const auto ball = _balls[keyOf(_current->colIndex, _current->rowIndex)];
    const auto fall = [this, ball, motionDone] { glide(ball, 1, one("y", at(FALL_Y)), motionDone); };
    // A long turn: the ball starts late, so that it lands as the ring stops.
    if (d > 2)
        after(0.4 * d - 1, fall);
    else
        fall();
}

// Slides the whole ring by d places. Copies of the first d socks are lined up behind the last one,
// so no gap shows as the socks in front leave the window.
void SplRoom2014XmasCardView::moveSocks(int d, const std::function<void()>& done) {
    if (!_ringContainer || _socks.empty() || d <= 0) {
        done();
        return;
    }
    for (int i = 0; i < d; ++i) {
        // A 6 goes round more than once: its sixth copy is of the first sock again.
        auto copy = _socks[static_cast<std::size_t>(i % R::SOCKS)]->clone();
        copy->setX((R::SOCKS + i) * at(SOCK_STEP));
        copy->setY(at(SOCK_Y));
        if (copy->hasBall()) copy->scaleUp();
        _ringContainer->addChild(copy);
        _copies.push_back(copy);
    }
    // With the default step of -53, a 2 moves the ring from 250 to 356, which brings the third
    // sock to x 250, where the front sock stood.
    glide(_ringContainer, 0.4 * d, one("x", at(RING_X) - d * at(SOCK_STEP)), [this, d, done] {
        for (auto& copy : _copies)
            copy->cleanUp();
        _copies.clear();
        // The ring jumps back to its base as the list turns by the same d, so the picture stays
        // the same while the copies go.
        turnList(d);
        refreshSocks();
        done();
    });
}

void SplRoom2014XmasCardView::placeBallOnSock() {
    if (gone() || !_current || _socks.empty()) return;
    const std::string key = keyOf(_current->colIndex, _current->rowIndex);
    auto ball = _balls[key];
    if (!ball) {
        daubFlowEndCallback();
        return;
    }
    auto sock = _socks.front();
    if (sock->hasBall()) {
        // The sock is full: the ball falls on out of the chute and is lost.
        glide(ball, 0.5, one("y", at(CHUTE_H) + ball->height()), [this] { daubFlowEndCallback(); });
        return;
    }
    sock->scaleUp();
    // The ball shrinks while it is still in the chute; placeBall sets its scale back to 1 inside
    // the sock.
    Value vars = core::scaledVars(0.613);
    vars.set("y", at(ENTER_Y));
    glide(ball, 0.4, vars, [this, sock, ball, key] {
        ball->setCacheAsBitmap(false);
        sock->placeBall(ball);
        // The ball now belongs to the sock. Left in _balls, it would be taken off the screen by
        // daubFlowEndCallback.
        _balls.erase(key);
        daubFlowEndCallback();
    });
}

void SplRoom2014XmasCardView::daubFlowEndCallback() {
    if (gone() || !_current) return;
    const std::string key = keyOf(_current->colIndex, _current->rowIndex);
    if (auto die = _dice[key]) {
        // The die shrinks on after the mark is over; the callback holds it, so it can leave _dice
        // now.
        tween(die, 0.2, core::scaledVars(0.2), [die] { core::UIUtils::removeChild(die); });
    }
    _dice.erase(key);
    if (auto ball = _balls[key]) core::UIUtils::removeChild(ball);
    _balls.erase(key);
    _current.reset();
    // Taken out before the call, because done may start the next mark, which sets _current and
    // _currentDone anew.
    auto done = std::move(_currentDone);
    _currentDone = nullptr;
    if (done) done();
}

bool SplRoom2014XmasCardView::checkForAutoBingo() {
    auto card = _cardModel.lock();
    if (!card || !card->hasSets()) return false;
    int called = 0;
    for (int pos = 0; pos < R::CELLS; ++pos)
        if (auto cell = getCellByPos(pos); cell && cell->daubState() == CellView::DAUB_TYPE_CALLED) ++called;
    // Judges by _ring, not by the socks on screen, which may be several marks behind.
    return R::won(_ring, called, R::CELLS);
}

void SplRoom2014XmasCardView::checkForBingo() {
    if (_autoBingoCallMade || gone() || !_initDone || !_active) return;
    if (!checkForAutoBingo()) return;
    // Set before the call, so the card claims once, even if the call leads back here.
    _autoBingoCallMade = true;
    callAutoBingo();
}

void SplRoom2014XmasCardView::addWinAnim(int type, const std::shared_ptr<VOBingoWinAnim>& vo) {
    if (!_initDone) return;
    // The win's art prints place after "$", so the socks' sum has to be in it before the base
    // builds the animation.
    if (type == BingoWinAnimBase::TYPE_GOOD_BINGO)
        if (auto good = std::dynamic_pointer_cast<VOBingoAnimGood>(vo)) good->place = socksSum();
    SplRoomCardView::addWinAnim(type, vo);
}

void SplRoom2014XmasCardView::tween(const DisplayObjectPtr& target, double seconds, Value vars,
                                    std::function<void()> then) {
    if (!target) {
        // Nothing to move: the step after it still comes.
        if (then) after(0, std::move(then));
        return;
    }
    // The callback may outlive the view, so it tests the flag before running a step that uses the
    // view.
    std::weak_ptr<bool> alive = _viewAlive;
    if (then)
        vars.set("onComplete", Value::function(platform::Callback([alive, then = std::move(then)] {
                     if (auto flag = alive.lock(); flag && *flag) then();
                 })));
    // Finished tweens are dropped on each new one, or the list would grow with every mark.
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t || !t->active(); }),
                  _tweens.end());
    _tweens.push_back(
        platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(target), seconds, vars));
}

void SplRoom2014XmasCardView::glide(const DisplayObjectPtr& target, double seconds, Value vars,
                                    std::function<void()> then) {
    if (!target) {
        tween(target, seconds, std::move(vars), std::move(then));
        return;
    }
    // The start point is needed at each update, when the target has already moved on.
    const Point from{target->x(), target->y()};
    const Value endX = vars.get("x"), endY = vars.get("y");
    // Held weakly, so the tween's own callbacks do not keep the target alive.
    std::weak_ptr<DisplayObject> moved = target;
    // Each update replaces the tweened position with one fitted to whole pixels for the target's
    // parent, so that the cached art does not shimmer on the way.
    vars.set("onUpdate", Value::function(platform::Callback([moved, from] {
                 auto o = moved.lock();
                 if (!o || !o->parent()) return;
                 const Point shown = SplRoomWholePixels::from({o->x(), o->y()}, from, *o->parent());
                 o->setX(shown.x);
                 o->setY(shown.y);
             })));
    tween(target, seconds, std::move(vars), [moved, endX, endY, then = std::move(then)] {
        if (auto o = moved.lock()) {
            // The last update may have left a rounded position, so the exact end is written before
            // the next step reads it.
            if (endX.isNumber()) o->setX(endX.toNumber());
            if (endY.isNumber()) o->setY(endY.toNumber());
        }
        if (then) then();
    });
}

void SplRoom2014XmasCardView::after(double seconds, std::function<void()> step) {
    std::weak_ptr<bool> alive = _viewAlive;
    // The call is kept with the tweens, so cleanUp cancels pending steps too.
    _tweens.push_back(platform::tween::TweenEngine::shared().delayedCall(seconds, [alive, step = std::move(step)] {
        if (auto flag = alive.lock(); flag && *flag) step();
    }));
}

void SplRoom2014XmasCardView::cleanUp() {
    core::Guard::logged([&] {
        *_viewAlive = false;
        // Tweens and queue stop before the socks, balls and dice go, so no step runs on a
        // half-cleared view.
        for (auto& t : _tweens)
            if (t) t->kill();
        _tweens.clear();
        if (_marks) _marks->stop();
        for (auto& sock : _socks)
            sock->cleanUp();
        for (auto& copy : _copies)
            copy->cleanUp();
        _socks.clear();
        _copies.clear();
        // Balls and dice still under way belong to no sock and are taken off the screen here.
        for (auto& [key, ball] : _balls)
            core::UIUtils::removeChild(ball);
        for (auto& [key, die] : _dice)
            core::UIUtils::removeChild(die);
        _balls.clear();
        _dice.clear();
        _current.reset();
        _currentDone = nullptr;
    });
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
