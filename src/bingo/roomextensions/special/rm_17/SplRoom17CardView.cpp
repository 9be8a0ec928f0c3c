/*
 * Plays each mark of the card as one step of a gift belt. A mark goes from performAfterCellMark
 * into the queue; processDaub lets the rules change _belt, slides the clips, and afterMove and
 * createGift bring the clips into line before done lets the queue go on. The carrier moves beside
 * this chain, with his own tween and end action, and may be hurried by the next pickup. Bingo is
 * called when enough gifts are collected or the card is full, after which everything stops. Every
 * tween and delay passes through tween or after, which test that the view is still there and
 * running.
 */
#include "bingo/roomextensions/special/rm_17/SplRoom17CardView.h"

#include <algorithm>
#include <stdexcept>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/generic/SplRoomTargets.h"
#include "bingo/roomextensions/special/rm_17/SplRoom17CardModel.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom17CardView, "com.torvik.bingo.roomextensions.special.rm_17::SplRoom17CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Positions are in unscaled layout units; those of the belt, carrier and stack are multiplied by
// _scale where they are used.
constexpr double CELL_X = 2.55, CELL_Y = 60.05, CELL_STEP_X = 51.1, CELL_STEP_Y = 52.15;
constexpr double SLOT_X = 4.75, SLOT_Y = 265.05, SLOT_STEP = 50;
constexpr double CARRIER_X = 228.9, CARRIER_UP = -5.5, CARRIER_DOWN = 270, CARRIER_SCALE = 1.25;
constexpr double CARRIED_X = -2.5, CARRIED_Y = 10.2, CARRIED_SIZE = 15.55;
struct Placement {
    double x, y, size, rotation;
};
// Entry 0 is for the first gift stacked, so the table needs an entry for each place up to
// R::STACKED.
constexpr std::array<Placement, 3> STACK = {
    {{11.05, -2.65, 26.6, 17}, {-8.6, 5.4, 23.55, -6.5}, {-0.35, -6.85, 21.25, 0}}};
// The carrier's two frames: standing still and on his way.
constexpr int REST = 1, MOVING = 2;

// Does nothing for a null gift or one whose art has no glow.
void setGlow(const std::shared_ptr<MovieClip>& gift, bool on) {
    if (auto glow = gift ? gift->getChildByName("glowMC") : nullptr) glow->setVisible(on);
}

}  // namespace

SplRoom17CardView::SplRoom17CardView() {
    _dynamicTitlePresent = false;
    // Fallback cell layout, which cellX and cellY use when _positions has fewer than four values.
    const auto list = BingoUtils::getPosList(CELL_X, CELL_Y, CELL_STEP_X, CELL_STEP_Y);
    _cellPositions.assign(list.begin(), list.end());
}

// Lowered first, so that anything run during the teardown that asks stopped() is told yes.
SplRoom17CardView::~SplRoom17CardView() {
    *_viewAlive = false;
}

void SplRoom17CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    _loadedClasses = roomModel ? roomModel->loadedClasses() : std::map<std::string, Value>{};
    _room = roomModel;
    _scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    auto card = std::dynamic_pointer_cast<SplRoom17CardModel>(cardModel);
    if (card) _gifts = card->giftsByCell();
    _target = roomModel ? R::target(SplRoomTargets::read(*roomModel)) : 0;
    _collected = 0;
    // The queue gets its work and its stop test as callbacks; processDaub must call done for the
    // queue to move on.
    _daubFlow = std::make_unique<SplRoomMarkQueue>(
        [this](int cellId, const SplRoomMarkQueue::Done& done) { processDaub(cellId, done); },
        [this] { return stopped(); });
    SplRoomCardView::init(roomModel, pool, cardModel);
    const bool ran = core::Guard::reported([&] {
        if (!card) throw std::runtime_error("the card is no gift-conveyor card");
        if (_target < 1) log("ERROR - the room's extra gives no req_gift: only a full card claims");
        incrementGiftCounter();
        // The art changes only when a gift is stacked or counted: one raster under the belt.
        if (_background) _background->setCacheAsBitmap(true);
        // The layer lies over the cells, so it takes no mouse input; otherwise gifts would catch
        // clicks meant for the cells.
        _giftLayer = std::make_shared<core::FlashSprite>();
        _giftLayer->setMouseEnabled(false);
        _giftLayer->setMouseChildren(false);
        addChild(_giftLayer);
        // An inactive card gets neither a carrier nor a replay of its marks.
        if (_active) {
            auto it = _loadedClasses.find("santaHelper");
            auto cls = it != _loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
            _carrier = cls ? std::dynamic_pointer_cast<MovieClip>(cls->create()) : nullptr;
            if (_carrier) {
                _carrier->setX(CARRIER_X * _scale);
                _carrier->setY(CARRIER_UP * _scale);
                _carrier->setScaleX(CARRIER_SCALE);
                _carrier->setScaleY(CARRIER_SCALE);
                _carrier->setMouseEnabled(false);
                _carrier->setMouseChildren(false);
                _carrier->gotoAndStop(REST);
                // He climbs every frame of a move: one raster, not his many parts.
                _carrier->setCacheAsBitmap(true);
                addChild(_carrier);
            } else {
                log("ERROR - no art", "santaHelper");
            }
            replay(SplRoomCardData::rejoinedMarks(*card, static_cast<int>(_gifts.size())));
        }
        _initDone = true;
    });
    // Later marks are handled even when the setup above broke off.
    if (!ran) _initDone = true;
}

// The saved marks of a card joined again, applied as the live steps would have left them.
void SplRoom17CardView::replay(const std::vector<int>& marks) {
    // Checked before any mark is replayed, as a card that is already full wins without gifts.
    checkAutoBingo();
    for (int cellId : marks) {
        if (_autoBingoCallMade) break;
        // The cast turns a negative id into a huge number, so one test catches both ends; such a
        // cell has no gift.
        const auto gift =
            static_cast<std::size_t>(cellId) < _gifts.size() ? _gifts[static_cast<std::size_t>(cellId)] : 0;
        // Ids run down the columns, so dividing by the rows gives the column: with five rows, cell
        // 13 is column 2.
        const auto step = R::mark(_belt, cellId / R::ROWS, gift);
        if (step.pickedUp == 0) continue;
        ++_collected;
        incrementGiftCounter();
        if (_collected <= R::STACKED) stackGift(newGift(step.pickedUp, false), _collected);
        if (_target >= 1 && _collected >= _target) checkAutoBingo();
    }
    // Clips are made only now, from the belt's final state, so no clip has to be moved along
    // during the replay.
    for (int slot = 0; slot < R::SLOTS; ++slot) {
        const int kind = _belt.slots[static_cast<std::size_t>(slot)];
        if (kind <= 0) continue;
        auto gift = newGift(kind, true);
        if (!gift) continue;
        gift->setX(slotX(slot));
        gift->setY(slotY());
        _giftLayer->addChild(gift);
        _slots[static_cast<std::size_t>(slot)] = gift;
    }
}

void SplRoom17CardView::performAfterCellMark(int cellId) {
    // The dauber shows on every marked cell, free-celled ones too.
    if (auto cell = getCellByPos(cellId); cell && cell->daubState() != CellView::DAUB_TYPE_CALLED)
        cell->daub(CellView::DAUB_TYPE_CALLED);
    SplRoomCardView::performAfterCellMark(cellId);
    // Marks that arrive before init is done are not queued; saved ones are played by replay
    // instead.
    if (!_initDone || !_active) return;
    // Tested before the queue gets the mark, so a mark that fills the card wins at once, without
    // waiting for gifts still moving.
    checkAutoBingo();
    if (_daubFlow) _daubFlow->push(cellId);
}

void SplRoom17CardView::processDaub(int cellId, const SplRoomMarkQueue::Done& done) {
    // Returns without done, so the queue does not go on after a stop.
    if (stopped()) return;
    const auto gift = static_cast<std::size_t>(cellId) < _gifts.size() ? _gifts[static_cast<std::size_t>(cellId)] : 0;
    // The rules change _belt at once, while _slots still shows the old state; the two agree again
    // when this step ends.
    const auto step = R::mark(_belt, cellId / R::ROWS, gift);
    // The belt stands still on this mark: the carrier leaves while the cell's gift drops.
    if (!step.moved) {
        moveDown();
        createGift(cellId, step, done);
        return;
    }
    // Every gift of slots 0-3 slides on; with none there the move is over at once.
    auto pending = std::make_shared<int>(0);
    // All moving gifts are counted before the first tween starts, so an early finish cannot bring
    // the count to 0 too soon. With three gifts, the third to arrive runs afterMove.
    for (int slot = 0; slot < R::PICKUP; ++slot)
        if (_slots[static_cast<std::size_t>(slot)]) ++*pending;
    if (*pending == 0) {
        afterMove(cellId, step, done);
        return;
    }
    for (int slot = 0; slot < R::PICKUP; ++slot) {
        const auto& clip = _slots[static_cast<std::size_t>(slot)];
        if (!clip) continue;
        Value vars = Value::object();
        vars.set("x", slotX(slot + 1));
        tween(clip, SLIDE_TIME, vars, [this, pending, cellId, step, done] {
            if (--*pending == 0) afterMove(cellId, step, done);
        });
    }
}

// Brings _slots into line with the finished slide, hands a gift at the last slot to the carrier,
// then drops the new one without waiting for him.
void SplRoom17CardView::afterMove(int cellId, const R::Step& step, const SplRoomMarkQueue::Done& done) {
    // Goes from the last slot down: each takes its neighbour before that neighbour is overwritten.
    // Going upwards would copy slot 0 into all of them.
    for (int k = R::PICKUP; k > 0; --k)
        _slots[static_cast<std::size_t>(k)] = _slots[static_cast<std::size_t>(k - 1)];
    _slots[0].reset();
    if (step.pickedUp > 0) {
        // Counted at the pickup, not when the gift reaches the stack; the win test follows once
        // this step's drop is over.
        ++_collected;
        incrementGiftCounter();
        auto gift = _slots[R::PICKUP];
        // The carrier has it: the conveyor's last slot is free for the next move at once.
        _slots[R::PICKUP].reset();
        pickUp(gift);
    } else if (_carrierUp) {
        moveDown();
    }
    createGift(cellId, step, done);
}

// Drops the cell's gift towards its column's slot and ends the step. A lost gift takes the same
// way but fades out and is removed.
void SplRoom17CardView::createGift(int cellId, const R::Step& step, const SplRoomMarkQueue::Done& done) {
    const int kind = step.dropped > 0 ? step.dropped : step.lost;
    auto end = [this, done] {
        if (stopped()) return;
        checkAutoBingo();
        // The check just above may have called bingo, and then the queue must not go on.
        if (!stopped()) done();
    };
    if (kind <= 0) {
        // With no gift to drop, the pause gives a carrier who is still up some time to leave
        // before the next mark.
        if (_carrierUp)
            after(NO_GIFT_WAIT, end);
        else
            end();
        return;
    }
    auto gift = newGift(kind, false);
    if (!gift || !_giftLayer) {
        if (step.dropped > 0) log("ERROR - no art", "gift");
        // Missing art still ends the step, or the marks behind it would wait for good.
        end();
        return;
    }
    const int slot = cellId / R::ROWS;
    gift->setX(cellX(cellId));
    gift->setY(cellY(cellId));
    _giftLayer->addChild(gift);
    _falling.push_back(gift);
    const bool lands = step.dropped > 0;
    after(DROP_DELAY, [this, gift, slot, lands, end] {
        Value vars = Value::object();
        vars.set("x", slotX(slot));
        vars.set("y", slotY());
        if (!lands) vars.set("alpha", 0);
        tween(gift, DROP_TIME, vars, [this, gift, slot, lands, end] {
            _falling.erase(std::remove(_falling.begin(), _falling.end(), gift), _falling.end());
            if (lands) {
                setGlow(gift, true);
                // The clip enters its slot before end() calls done, so the next slide finds it and
                // moves it on.
                _slots[static_cast<std::size_t>(slot)] = gift;
            } else {
                core::UIUtils::removeChild(gift);
            }
            end();
        });
    });
}

// Sends the carrier down and runs then once he is there. It runs at once when there is no carrier
// or he is already down.
void SplRoom17CardView::moveDown(std::function<void()> then) {
    if (!_carrier) {
        _carrierUp = false;
        if (then) then();
        return;
    }
    // A descent under way is left alone unless something has to follow it.
    if (_carrierTween && _carrierGoingDown && !then) return;
    finishCarrier();
    // Tested after finishCarrier, because finishing the current move can change _carrierUp.
    if (!_carrierUp) {
        if (then) then();
        return;
    }
    _carrier->gotoAndStop(MOVING);
    _carrierGoingDown = true;
    // Kept apart from the tween so that finishCarrier can run the same ending ahead of time.
    _carrierEnd = [this, then = std::move(then)] {
        _carrierUp = false;
        if (_carrier) _carrier->gotoAndStop(REST);
        if (then) then();
    };
    Value vars = Value::object();
    vars.set("y", CARRIER_DOWN * _scale);
    _carrierTween = tween(_carrier, CARRIER_TIME, vars, [this] {
        _carrierTween.reset();
        // Taken out before it runs, since the ending may start a new move that stores its own;
        // clearing afterwards would wipe that one.
        auto end = std::move(_carrierEnd);
        _carrierEnd = nullptr;
        if (end) end();
    });
}

void SplRoom17CardView::pickUp(const std::shared_ptr<MovieClip>& gift) {
    // Fixed now, because the rise may start later, when further gifts have been counted.
    const int place = _collected;
    auto rise = [this, gift, place] {
        // Without a carrier the gift goes straight to the stack, or away if the stack has no place
        // for it.
        if (!_carrier) {
            _carrierUp = true;
            if (place <= R::STACKED)
                stackGift(gift, place);
            else if (gift)
                core::UIUtils::removeChild(gift);
            return;
        }
        if (gift) {
            core::UIUtils::removeChild(gift, false);
            setGlow(gift, false);
            // From here the position counts from the carrier. His own scale applies too: 15.55
            // times 1.25 shows the gift about 19.4 units wide.
            gift->setX(CARRIED_X * _scale);
            gift->setY(CARRIED_Y * _scale);
            gift->setScaleX(CARRIED_SIZE / GIFT_SIZE);
            gift->setScaleY(CARRIED_SIZE / GIFT_SIZE);
            _carrier->addChild(gift);
        }
        _carrier->gotoAndStop(MOVING);
        _carrierGoingDown = false;
        _carrierEnd = [this, gift, place] {
            _carrierUp = true;
            if (_carrier) _carrier->gotoAndStop(REST);
            if (!gift) return;
            core::UIUtils::removeChild(gift, false);
            // Gifts past the last stack place were counted at the pickup and are no longer shown
            // once he is up.
            if (place <= R::STACKED) stackGift(gift, place);
        };
        Value vars = Value::object();
        vars.set("y", CARRIER_UP * _scale);
        _carrierTween = tween(_carrier, CARRIER_TIME, vars, [this] {
            _carrierTween.reset();
            auto end = std::move(_carrierEnd);
            _carrierEnd = nullptr;
            if (end) end();
        });
    };
    // A carrier still on his way finishes that move first.
    finishCarrier();
    // A carrier at the top must come down for the gift first; one at the bottom rises with it
    // right away.
    if (_carrierUp)
        moveDown(rise);
    else
        rise();
}

// Ends the carrier's move at once: he jumps to its end point and its ending runs.
void SplRoom17CardView::finishCarrier() {
    // A loop, because an ending can start the next move. Cut short on a descent with a pickup
    // behind it, the first pass puts him at the bottom and starts the rise, the second puts him at
    // the top and stacks the gift.
    while (_carrierTween) {
        _carrierTween->kill();
        _carrierTween.reset();
        if (_carrier) _carrier->setY((_carrierGoingDown ? CARRIER_DOWN : CARRIER_UP) * _scale);
        auto end = std::move(_carrierEnd);
        _carrierEnd = nullptr;
        if (end) end();
    }
}

// Places count from 1, so place 2 uses STACK[1]. A null gift, a missing holder or a place outside
// the stack is ignored.
void SplRoom17CardView::stackGift(const std::shared_ptr<MovieClip>& gift, int place) {
    auto holder = stack();
    if (!gift || !holder || place < 1 || place > R::STACKED) return;
    const auto& p = STACK[static_cast<std::size_t>(place - 1)];
    setGlow(gift, false);
    gift->setX(p.x * _scale);
    gift->setY(p.y * _scale);
    gift->setScaleX(p.size / GIFT_SIZE);
    gift->setScaleY(p.size / GIFT_SIZE);
    gift->setRotation(p.rotation);
    holder->addChild(gift);
    _stacked.push_back(gift);
}

void SplRoom17CardView::checkAutoBingo() {
    if (_autoBingoCallMade || !_active || !inActiveGame()) return;
    if (!R::wins(_collected, _target, allDaubed())) return;
    // Set before the call, so that a check made during it returns at the top and bingo is called
    // once.
    _autoBingoCallMade = true;
    callAutoBingo();
    stopAll();
}

// A missing cell counts as not daubed, and a card without cells is not full.
bool SplRoom17CardView::allDaubed() const {
    for (const auto& column : _cells)
        for (const auto& cell : column)
            if (!cell || cell->daubState() != CellView::DAUB_TYPE_CALLED) return false;
    return !_cells.empty();
}

void SplRoom17CardView::incrementGiftCounter() {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    auto field = art ? std::dynamic_pointer_cast<TextField>(art->getChildByName("countTxt")) : nullptr;
    const int target = std::max(0, _target);
    // The shown count stops at the target: 7 gifts of 6 read 6/6. Without a target it reads 0/0.
    if (field) field->setText(std::to_string(std::min(_collected, target)) + "/" + std::to_string(target));
}

std::string SplRoom17CardView::counterText() const {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    auto field = art ? std::dynamic_pointer_cast<TextField>(art->getChildByName("countTxt")) : nullptr;
    return field ? field->text() : std::string();
}

// Reads kinds back from the clips, whose frame number is the gift's kind; an empty slot gives 0.
std::array<int, GiftConveyorRules::SLOTS> SplRoom17CardView::slotKinds() const {
    std::array<int, R::SLOTS> out{};
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = _slots[k] ? _slots[k]->currentFrame() : 0;
    return out;
}

// Kinds in the order the gifts were stacked.
std::vector<int> SplRoom17CardView::stackedKinds() const {
    std::vector<int> out;
    for (const auto& gift : _stacked)
        out.push_back(gift ? gift->currentFrame() : 0);
    return out;
}

std::shared_ptr<MovieClip> SplRoom17CardView::newGift(int kind, bool glow) const {
    auto it = _loadedClasses.find("gift");
    auto cls = it != _loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
    auto gift = cls ? std::dynamic_pointer_cast<MovieClip>(cls->create()) : nullptr;
    if (!gift) return nullptr;
    // The kind picks the frame, held within those the art has: kind 9 in a clip of 6 frames shows
    // frame 6.
    gift->gotoAndStop(std::clamp(kind, 1, std::max(1, gift->totalFrames())));
    gift->setMouseEnabled(false);
    gift->setMouseChildren(false);
    setGlow(gift, glow);
    // Gifts slide and fall every frame of a move: each is one raster, not its many parts.
    gift->setCacheAsBitmap(true);
    return gift;
}

std::shared_ptr<DisplayObjectContainer> SplRoom17CardView::stack() const {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    return art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("santaGiftContainer")) : nullptr;
}

double SplRoom17CardView::slotX(int slot) const {
    // Slot 2 lies at 4.75 + 2 x 50 = 104.75 before scaling.
    return (SLOT_X + SLOT_STEP * slot) * _scale;
}

double SplRoom17CardView::slotY() const {
    return SLOT_Y * _scale;
}

double SplRoom17CardView::cellX(int cellId) const {
    // The four values are the first cell's x and y, then the steps between columns and rows. With
    // five rows, cell 13 lies two column steps right and, in cellY, three row steps down.
    const auto& p = _positions.size() >= 4 ? _positions : _cellPositions;
    return (_cellsContainer ? _cellsContainer->x() : 0) + p[0] + p[2] * (cellId / R::ROWS);
}

double SplRoom17CardView::cellY(int cellId) const {
    const auto& p = _positions.size() >= 4 ? _positions : _cellPositions;
    return (_cellsContainer ? _cellsContainer->y() : 0) + p[1] + p[3] * (cellId % R::ROWS);
}

bool SplRoom17CardView::inActiveGame() const {
    auto room = _room.lock();
    // A room that is gone counts as no active game, which also makes stopped() true.
    return room && room->userIsInActiveGame();
}

bool SplRoom17CardView::stopped() const {
    return !*_viewAlive || isCleaned() || _autoBingoCallMade || !_active || !inActiveGame();
}

// Everything on its way stops where it is, and no step starts any more.
void SplRoom17CardView::stopAll() {
    for (auto& t : _tweens)
        if (t) t->kill();
    _tweens.clear();
    _carrierTween.reset();
    // Dropped, not run: a gift on the carrier stays there instead of jumping to the stack.
    _carrierEnd = nullptr;
    if (_daubFlow) _daubFlow->stop();
}

// Starts a tween whose end runs done only while the card is still playing; if it has stopped
// meanwhile, the other moves are halted too.
platform::tween::TweenPtr SplRoom17CardView::tween(const DisplayObjectPtr& target, double seconds, Value vars,
                                                   std::function<void()> done) {
    std::weak_ptr<bool> alive = _viewAlive;
    vars.set("onComplete", Value::function([this, alive, done = std::move(done)] {
                 auto flag = alive.lock();
                 // The flag comes before any use of members, as the view may no longer exist.
                 if (!flag || !*flag) return;
                 if (stopped()) {
                     stopAll();
                     return;
                 }
                 done();
             }));
    auto t = platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(target), seconds, vars);
    _tweens.push_back(t);
    // Ended tweens are cleared out at each new one, so the list does not grow over a round.
    std::erase_if(_tweens, [](const platform::tween::TweenPtr& p) { return !p || !p->active(); });
    return t;
}

// The delay counterpart of tween, with the same tests; it is kept in _tweens so that stopAll and
// cleanUp can kill it.
void SplRoom17CardView::after(double seconds, std::function<void()> step) {
    std::weak_ptr<bool> alive = _viewAlive;
    auto t = platform::tween::TweenEngine::shared().delayedCall(seconds, [this, alive, step = std::move(step)] {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        if (stopped()) {
            stopAll();
            return;
        }
        step();
    });
    _tweens.push_back(t);
}

Value SplRoom17CardView::setBingoAnimPayload(const Value& payload) {
    Value out = SplRoomCardView::setBingoAnimPayload(payload);
    auto level = _roomCollection ? _roomCollection->currentLevel() : nullptr;
    // The win animation uses this number as its picture's frame, so without a collection level it
    // falls back to 1, the first frame.
    out.set("itemId", level ? level->level() : 1);
    return out;
}

void SplRoom17CardView::cleanUp() {
    core::Guard::logged([&] {
        *_viewAlive = false;
        // With the flag down, no callback gets past its first test; killing the tweens then ends
        // the moves themselves.
        for (auto& t : _tweens)
            if (t) t->kill();
        _tweens.clear();
        _carrierTween.reset();
        _carrierEnd = nullptr;
        // A mark that comes in later finds no queue, which performAfterCellMark tests for.
        _daubFlow.reset();
        _slots = {};
        _falling.clear();
        _stacked.clear();
        if (_giftLayer) core::UIUtils::cleanUpDisplay(_giftLayer);
        _giftLayer.reset();
        if (_carrier) core::UIUtils::removeChild(_carrier);
        _carrier.reset();
        _gifts.clear();
    });
    // The base cleans up last, once this view has let go of its clips.
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
