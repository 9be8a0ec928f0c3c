/*
 * Turns each mark on the card into a reveal: the item appears, the diver swims and shoots, and
 * what he hits flies to the chest. The steps chain through a done callback, from pushDaubFlow to
 * startAnim, shoot and coinDropAnim, and calling done lets the queue take its next mark. init
 * first replays the marks of a rejoined card through DiverRoomRules, so live reveals start from
 * the resulting row, direction and totals. Delayed callbacks check the shared _viewAlive flag
 * before they touch the view, because they can run after it is gone.
 */
#include "bingo/roomextensions/special/rm_19/SplRoom19CardView.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "bingo/roomextensions/special/generic/SplRoomTargets.h"
#include "bingo/roomextensions/special/rm_19/SplRoom19BingoAnim.h"
#include "bingo/roomextensions/special/rm_19/SplRoom19CardModel.h"
#include "bingo/roomextensions/special/rm_19/SplRoom19CellView.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/ValueTweenTarget.h"

BINGO_REGISTER_CLASS(bingo::SplRoom19CardView, "com.torvik.bingo.roomextensions.special.rm_19::SplRoom19CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = DiverRoomRules;

namespace {

constexpr double CELL_X = 12.25, CELL_Y = 47.15, CELL_STEP_X = 57.2, CELL_STEP_Y = 49.2;
// Layout numbers at scale 1: the diver's place and the flying coin's size are multiplied by _scale
// where they are used.
constexpr double DIVER_X = 246.45, DIVER_Y = 46.35, DIVER_STEP_Y = 50.05;
constexpr double COIN_FLY_W = 43.9, COIN_FLY_H = 43.95;
// Indexed by the Figure enum, so the order must stay idle, up, down, shoot. Each key names both
// the art class and the animation script of its figure.
constexpr const char* FIGURE_KEYS[] = {"diverIdle", "diverUp", "diverDown", "diverShoot"};

std::shared_ptr<DisplayObjectContainer> container(const DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(o);
}

// The bundle's count on its art: "New_Symbol" -> "txt1" and "New_Symbol" -> "shadow" -> "txt1".
void showCount(const DisplayObjectPtr& art, int value) {
    // A cast of null gives null, so art without the expected children passes through and just gets
    // no number.
    auto symbol = container(container(art) ? container(art)->getChildByName("New_Symbol") : nullptr);
    if (!symbol) return;
    auto shadow = container(symbol->getChildByName("shadow"));
    for (const auto& field : {symbol->getChildByName("txt1"), shadow ? shadow->getChildByName("txt1") : nullptr})
        if (auto text = std::dynamic_pointer_cast<TextField>(field)) text->setText(std::to_string(value));
}

}  // namespace

SplRoom19CardView::SplRoom19CardView() {
    _dynamicTitlePresent = false;
    const auto list = BingoUtils::getPosList(CELL_X, CELL_Y, CELL_STEP_X, CELL_STEP_Y);
    _cellPositions.assign(list.begin(), list.end());
}

// Callbacks hold the flag weakly, so after destruction lock() fails; clearing it as well covers a
// callback that has it locked at that moment.
SplRoom19CardView::~SplRoom19CardView() {
    *_viewAlive = false;
}

// The card's own state and the queue are set up before the base init; what reads the base's
// containers follows it. _cardInitialized stays false until the end, so performAfterCellMark drops
// marks that arrive meanwhile; those of a rejoined card come from the replay instead.
void SplRoom19CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    _loadedClasses = roomModel ? roomModel->loadedClasses() : std::map<std::string, Value>{};
    _room = roomModel;
    _scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    auto card = std::dynamic_pointer_cast<SplRoom19CardModel>(cardModel);
    // Without valid content _special stays false, and the checks on it keep the empty _values from
    // being indexed.
    if (card && card->valid()) {
        _special = true;
        _coinValues = card->coinValues();
        _values = card->values();
        _diverPos = card->diverPos();
    }
    _coinsContainer.assign(R::CELLS, nullptr);
    std::weak_ptr<bool> alive = _viewAlive;
    // The done given to a reveal does nothing once the view is gone, since a tween's callback may
    // hold it longer than the view and its queue live.
    _daubFlow = std::make_unique<SplRoomMarkQueue>(
        [this, alive](int cellId, const SplRoomMarkQueue::Done& done) {
            pushDaubFlow(cellId, [this, alive, done] {
                auto flag = alive.lock();
                if (!flag || !*flag) return;
                done();
            });
        },
        [this] { return stopped(); });
    SplRoomCardView::init(roomModel, pool, cardModel);
    const bool ran = core::Guard::reported([&] {
        if (!card) throw std::runtime_error("the card is no diver card");
        // The layer takes the cells' origin, so cellPlace values apply to it unchanged, and it
        // ignores the mouse so that taps reach the cells beneath.
        _itemLayer = std::make_shared<core::FlashSprite>();
        _itemLayer->setMouseEnabled(false);
        _itemLayer->setMouseChildren(false);
        if (_cellsContainer) {
            _itemLayer->setX(_cellsContainer->x());
            _itemLayer->setY(_cellsContainer->y());
        }
        addChild(_itemLayer);
        _diverDir = R::startDirection(_diverPos);
        _totalCoinsToCollect = roomModel ? R::target(SplRoomTargets::read(*roomModel)) : -1;
        if (_totalCoinsToCollect < 1)
            log("ERROR - the room's extra gives no req_coins: the card makes no claim of its own");
        if (!_special) {
            log("the card has no coins and pearls: it plays as a plain card");
            updateCounter();
            _cardInitialized = true;
            return;
        }
        if (_active) makeFigures(roomModel);
        // The marks of a round joined again, played as the live animations would have ended.
        const auto played =
            R::play(_values, _diverPos, SplRoomCardData::rejoinedMarks(*card, R::CELLS), _totalCoinsToCollect);
        // The replayed result replaces the start values: row and direction feed the next R::move,
        // the totals feed the counter and the claim.
        _diverPos = played.row;
        _diverDir = played.dir;
        _coinsCollected = played.coins;
        _pearlCollected = played.pearls;
        // An inactive card that reached its target is marked as done here; an active one is left
        // open so that checkForBingo at the end can make the claim.
        _bingoMade = played.reached && !_active;
        for (int id = 0; id < R::CELLS; ++id) {
            // Flagged cells hold items revealed but not yet shot. Their cell flags are restored
            // because shoot picks its target from them.
            if (!played.flagged[static_cast<std::size_t>(id)]) continue;
            if (auto c = cell(id)) {
                c->isPearl = _values[static_cast<std::size_t>(id)] == R::PEARL;
                c->isCoin = !c->isPearl;
            }
            if (_active) putItemArt(id, true);
        }
        const Point at = diverPlace(_diverPos);
        for (const auto& figure : _figures)
            if (figure) {
                figure->setX(at.x);
                figure->setY(at.y);
            }
        _itemId = _pearlCollected;
        if (auto anim = std::dynamic_pointer_cast<SplRoom19BingoAnim>(_winAnim)) anim->update(_pearlCollected);
        updateCounter();
        _cardInitialized = true;
        // A card joined again that already holds its coins claims once its mediator listens.
        checkForBingo();
    });
    // A failed set-up still counts as finished, so cardInitialized() does not stay false for good.
    if (!ran) _cardInitialized = true;
}

// A figure lacking its art or script is left null, and the animation goes on without it: no idle
// figure means no swim, no shooter means the shot counts as landed at once.
void SplRoom19CardView::makeFigures(const std::shared_ptr<RoomModel>& roomModel) {
    auto room = std::dynamic_pointer_cast<SplRoomModel>(roomModel);
    for (int which = IDLE; which <= SHOOT; ++which) {
        const Value script = room ? room->script(FIGURE_KEYS[which]) : Value(nullptr);
        auto art = container(newArt(FIGURE_KEYS[which]));
        if (!art || !script.isObject()) continue;
        auto figure = std::make_shared<core::ScriptAnimator>(
            art, script.get("script"), script.get("totalFrames").toInt(), _scale, core::ScriptAnimator::DATA_FORMAT_2);
        figure->setMouseEnabled(false);
        figure->setMouseChildren(false);
        // The shooter waits for shoot(), which starts it from frame 1 for each shot; the others
        // run from now on, and showOnly picks the visible one.
        if (which != SHOOT) figure->play();
        addChild(figure);
        _figures[static_cast<std::size_t>(which)] = figure;
    }
    showOnly(IDLE);
}

// Rows count from 0 downwards: at scale 1, row 2 stands at y = 46.35 + 2 * 50.05 = 146.45.
Point SplRoom19CardView::diverPlace(int row) const {
    return {DIVER_X * _scale, (DIVER_Y + DIVER_STEP_Y * row) * _scale};
}

// The list holds the first cell's x and y, then the column and row steps. With {10, 20, 50, 40},
// the cell in column 2, row 1 is at (110, 60).
Point SplRoom19CardView::cellPlace(int cellId) const {
    const auto& p = _positions.size() >= 4 ? _positions : _cellPositions;
    return {p[0] + p[2] * (cellId / R::ROWS), p[1] + p[3] * (cellId % R::ROWS)};
}

// Items fly in _itemLayer's coordinates, so the layer's offset is taken off the chest's place:
// background 0, chest 30 and layer 12 give 18. Art without a chest sends the items to the last row
// of the first column.
Point SplRoom19CardView::chestPlace() const {
    auto chest = container(_background) ? container(_background)->getChildByName("chest") : nullptr;
    if (!chest) return cellPlace(R::ROWS - 1);
    const double x = _background->x() + chest->x() - (_itemLayer ? _itemLayer->x() : 0);
    const double y = _background->y() + chest->y() - (_itemLayer ? _itemLayer->y() : 0);
    return {x, y};
}

std::shared_ptr<SplRoom19CellView> SplRoom19CardView::cell(int cellId) const {
    return std::dynamic_pointer_cast<SplRoom19CellView>(getCellByPos(cellId));
}

DisplayObjectPtr SplRoom19CardView::newArt(const char* key) const {
    auto it = _loadedClasses.find(key);
    auto cls = it != _loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
    if (!cls) {
        log("ERROR - no art", key);
        return nullptr;
    }
    return cls->create();
}

DisplayObjectPtr SplRoom19CardView::itemArt(int cellId) const {
    // The bounds check also covers the time after cleanUp, when the list is empty.
    if (cellId < 0 || static_cast<std::size_t>(cellId) >= _coinsContainer.size()) return nullptr;
    return _coinsContainer[static_cast<std::size_t>(cellId)];
}

bool SplRoom19CardView::inActiveGame() const {
    auto room = _room.lock();
    return room && room->userIsInActiveGame();
}

// One answer for the queue and the animation steps. cleanUp clears _viewAlive before it empties
// _values, so a step that has just found this false may index _values.
bool SplRoom19CardView::stopped() const {
    return !*_viewAlive || isCleaned() || _bingoMade || _autoBingoCallMade || !_active || !inActiveGame();
}

// Finished tweens are dropped as new ones come, so the list stays short and holds what a claim or
// cleanUp may still have to kill.
void SplRoom19CardView::keep(const platform::tween::TweenPtr& tween) {
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t || !t->active(); }),
                  _tweens.end());
    if (tween) _tweens.push_back(tween);
}

void SplRoom19CardView::showOnly(int which) {
    for (std::size_t i = 0; i < _figures.size(); ++i)
        if (_figures[i]) _figures[i]->setVisible(static_cast<int>(i) == which);
}

// A live reveal plays the art from frame 1; a rejoined card shows the last frame, as if the
// animation had ended. Missing art leaves the entry in _coinsContainer null, which coinDropAnim
// accepts.
void SplRoom19CardView::putItemArt(int cellId, bool atLastFrame) {
    const int value = _values[static_cast<std::size_t>(cellId)];
    auto art = newArt(value == R::PEARL ? "pearl" : "coin");
    if (!art || !_itemLayer) return;
    if (value != R::PEARL) showCount(art, value);
    const Point at = cellPlace(cellId);
    art->setX(at.x);
    art->setY(at.y);
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(art)) {
        if (atLastFrame) {
            clip->gotoAndStop(clip->totalFrames());
        } else {
            clip->gotoAndStop(1);
            core::UIUtils::playAnim(clip, 0);
        }
    }
    _itemLayer->addChild(art);
    _coinsContainer[static_cast<std::size_t>(cellId)] = art;
}

void SplRoom19CardView::performAfterCellMark(int cellId) {
    // The range check comes before the queue because the reveal indexes _values with this id
    // unchecked.
    if (!_cardInitialized || !_special || cellId < 0 || cellId >= R::CELLS || stopped()) return;
    // The card keeps taking taps while the diver works: a mark during a reveal waits its turn.
    _daubFlow->push(cellId);
    SplRoomCardView::performAfterCellMark(cellId);
}

// Handles one mark from the queue. done has to be called when the reveal is over, or the marks
// behind it keep waiting; it is left uncalled when the card has stopped or is gone.
void SplRoom19CardView::pushDaubFlow(int cellId, const SplRoomMarkQueue::Done& done) {
    if (stopped()) return;
    auto c = cell(cellId);
    if (c && c->daubState() != CellView::DAUB_TYPE_CALLED) c->daub(CellView::DAUB_TYPE_CALLED);
    const int value = _values[static_cast<std::size_t>(cellId)];
    if (!R::hidesItem(value)) {
        log("cell", cellId, "hides nothing (value", value, "): its reveal ends");
        done();
        return;
    }
    // The flags go on before the swim, so the item just revealed is among the candidates for this
    // shot.
    if (c) {
        c->isPearl = value == R::PEARL;
        c->isCoin = !c->isPearl;
    }
    putItemArt(cellId, false);
    // The rules give the whole swim at once: _diverPos is already the final row while the figure
    // is still moving, and shoot aims by it.
    const auto moved = R::move(_diverPos, _diverDir, value);
    _diverPos = moved.row;
    _diverDir = moved.dir;
    startAnim(moved.path, done);
}

// One tween covers the whole path at ROW_TIME per row, so three rows take 1.5 seconds. An empty
// path goes straight to the shot.
void SplRoom19CardView::startAnim(const std::vector<int>& path, const SplRoomMarkQueue::Done& done) {
    auto idle = _figures[IDLE];
    if (path.empty() || !idle) {
        shoot(done);
        return;
    }
    std::vector<double> ys{idle->y()};
    for (int row : path)
        ys.push_back(diverPlace(row).y);
    Value progress = Value::object();
    progress.set("t", 0.0);
    // Kept behind a pointer because the callback's own captures are const.
    auto lastY = std::make_shared<double>(idle->y());
    std::weak_ptr<bool> alive = _viewAlive;
    Value vars = Value::object();
    vars.set("t", 1.0);
    vars.set("ease", "Quad.easeInOut");
    vars.set("onUpdate", Value::function([this, alive, progress, ys, lastY] {
                 auto flag = alive.lock();
                 if (!flag || !*flag || stopped()) return;
                 const double steps = static_cast<double>(ys.size() - 1);
                 // t runs over the whole path. With two rows to swim, ys has three entries and t =
                 // 0.75 gives along = 1.5: index 1, halfway from ys[1] to ys[2]. At t = 1 along is
                 // 2, and the cap keeps the index at 1, so ys[i + 1] exists and y comes out at the
                 // last row.
                 const double along = std::clamp(progress.get("t").toNumber(), 0.0, 1.0) * steps;
                 const auto i = std::min(static_cast<std::size_t>(along), ys.size() - 2);
                 const double y = ys[i] + (ys[i + 1] - ys[i]) * (along - static_cast<double>(i));
                 auto idle = _figures[IDLE];
                 idle->setY(y);
                 if (y != *lastY) {
                     // y grows downwards, so a larger y means swimming down. An unchanged y keeps
                     // the present figure, and a missing swimmer leaves the idle one showing.
                     const int swimming = y > *lastY ? DOWN : UP;
                     if (auto figure = _figures[static_cast<std::size_t>(swimming)]) {
                         figure->setX(idle->x());
                         figure->setY(y);
                     }
                     showOnly(_figures[static_cast<std::size_t>(swimming)] ? swimming : IDLE);
                 }
                 *lastY = y;
             }));
    vars.set("onComplete", Value::function([this, alive, ys, done] {
                 auto flag = alive.lock();
                 if (!flag || !*flag || stopped()) return;
                 // The next swim starts from the idle figure's y, so it is set to the row's own
                 // place here.
                 _figures[IDLE]->setY(ys.back());
                 showOnly(IDLE);
                 shoot(done);
             }));
    keep(platform::tween::TweenEngine::shared().to(std::make_shared<platform::tween::ValueTweenTarget>(progress),
                                                   ROW_TIME * static_cast<double>(path.size()), vars));
}

// Gathers the cells whose item still waits and lets the rules choose a column in the diver's row.
// With no target the id stays -1, and the shot ends in done instead of a flight.
void SplRoom19CardView::shoot(const SplRoomMarkQueue::Done& done) {
    std::vector<bool> flagged(R::CELLS, false);
    for (int id = 0; id < R::CELLS; ++id)
        if (auto c = cell(id)) flagged[static_cast<std::size_t>(id)] = c->isCoin || c->isPearl;
    const int column = R::shotColumn(flagged, _diverPos);
    int target = -1;
    if (column != R::NO_TARGET) {
        target = column * R::ROWS + _diverPos;
        // The item is given up before the animation, so a later shot cannot pick it again. If ROWS
        // were 5, column 2 and row 3 would give cell 13.
        if (auto c = cell(target)) c->isCoin = c->isPearl = false;
    }
    std::weak_ptr<bool> alive = _viewAlive;
    auto landed = [this, alive, target, done] {
        auto flag = alive.lock();
        if (!flag || !*flag || stopped()) return;
        showOnly(IDLE);
        if (target >= 0)
            coinDropAnim(target, done);
        else
            done();
    };
    auto shooter = _figures[SHOOT];
    auto idle = _figures[IDLE];
    // Without the figures there is nothing to play, but the result must still follow, or done
    // would not be reached.
    if (!shooter || !idle) {
        landed();
        return;
    }
    shooter->setX(idle->x());
    shooter->setY(idle->y());
    shooter->gotoAndStop(1);
    showOnly(SHOOT);
    core::UIUtils::playScriptAnim(shooter, 0, platform::Callback(landed), false, "Arrow_" + std::to_string(column), 1);
}

// The art on the cell gives way to one flying item per coin, or a single one for a pearl whatever
// its value. The k-th takes COIN_TIME * k, so a bundle of 3 lands after 0.5, 1 and 1.5 seconds and
// the counter rises one coin at a time.
void SplRoom19CardView::coinDropAnim(int cellId, const SplRoomMarkQueue::Done& done) {
    const int value = _values[static_cast<std::size_t>(cellId)];
    const bool pearl = value == R::PEARL;
    const int n = pearl ? 1 : value;
    if (auto art = _coinsContainer[static_cast<std::size_t>(cellId)]) core::UIUtils::removeChild(art);
    _coinsContainer[static_cast<std::size_t>(cellId)].reset();
    const Point from = cellPlace(cellId);
    const Point to = chestPlace();
    // Shared by the callbacks of all items in this flight: the one that brings it to 0 ends the
    // reveal.
    auto remaining = std::make_shared<int>(n);
    std::weak_ptr<bool> alive = _viewAlive;
    for (int k = 1; k <= n; ++k) {
        DisplayObjectPtr item = newArt(pearl ? "pearlForAnim" : "coinForAnim");
        // Without its art the item still travels, unseen, so the chest counts it in time.
        if (!item) item = std::make_shared<core::FlashSprite>();
        if (!pearl) showCount(item, value);
        item->setX(from.x);
        item->setY(from.y);
        item->setMouseEnabled(false);
        if (_itemLayer) _itemLayer->addChild(item);
        _flying.push_back(item);
        Value vars = Value::object();
        vars.set("x", to.x);
        vars.set("y", to.y);
        vars.set("width", COIN_FLY_W * _scale);
        vars.set("height", COIN_FLY_H * _scale);
        vars.set("ease", "Linear.easeNone");
        std::weak_ptr<DisplayObject> weakItem = item;
        // Hides an item still under way when the card stops, for instance because the game is
        // over; its tween runs on to onComplete, which removes it.
        vars.set("onUpdate", Value::function([this, alive, weakItem] {
                     auto flag = alive.lock();
                     if (!flag || !*flag || !stopped()) return;
                     if (auto it = weakItem.lock()) it->setVisible(false);
                 }));
        // The item leaves _flying even on a stopped card, but only a running card counts it.
        // checkForBingo may claim during this call, which is why stopped() is asked again before
        // done.
        vars.set("onComplete", Value::function([this, alive, weakItem, pearl, remaining, done] {
                     auto flag = alive.lock();
                     if (!flag || !*flag) return;
                     auto it = weakItem.lock();
                     if (it) {
                         _flying.erase(std::remove(_flying.begin(), _flying.end(), it), _flying.end());
                         core::UIUtils::removeChild(it);
                     }
                     if (stopped()) return;
                     if (pearl) {
                         ++_pearlCollected;
                         _itemId = _pearlCollected;
                     } else {
                         ++_coinsCollected;
                         updateCounter();
                         checkForBingo();
                     }
                     if (--*remaining == 0 && !stopped()) done();
                 }));
        keep(platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(item), COIN_TIME * k,
                                                       vars));
    }
}

// Runs after each landed coin and at the end of init, so a rejoined card can claim with nothing in
// flight. With a target of 10 the tenth coin claims; a target below 1 never does.
void SplRoom19CardView::checkForBingo() {
    if (!_cardInitialized || !_special || !_active || _bingoMade || _autoBingoCallMade || !inActiveGame() ||
        _totalCoinsToCollect < 1 || _coinsCollected < _totalCoinsToCollect)
        return;
    // Both flags are set before the call, so a nested check returns at once and stopped() already
    // holds for the callbacks.
    _bingoMade = true;
    _autoBingoCallMade = true;
    callAutoBingo();
    // What is still on its way stops here: it is not counted.
    for (auto& tween : _tweens)
        if (tween) tween->kill();
    _tweens.clear();
    for (auto& item : _flying)
        core::UIUtils::removeChild(item);
    _flying.clear();
    for (int which : {UP, DOWN, SHOOT}) {
        auto& figure = _figures[static_cast<std::size_t>(which)];
        if (figure) core::UIUtils::removeChild(figure);
        if (figure) figure->cleanUp();
        figure.reset();
    }
    if (_figures[IDLE]) _figures[IDLE]->setVisible(true);
    _coinsContainer.assign(R::CELLS, nullptr);
    if (_daubFlow) _daubFlow->stop();
}

// Coins beyond the target are not shown: 12 of 10 reads 10/10, and a target of -1 reads 0/0.
std::string SplRoom19CardView::counterText() const {
    const int target = std::max(_totalCoinsToCollect, 0);
    return std::to_string(std::min(_coinsCollected, target)) + "/" + std::to_string(target);
}

void SplRoom19CardView::updateCounter() {
    auto bg = container(_background);
    if (auto field = std::dynamic_pointer_cast<TextField>(bg ? bg->getChildByName("count") : nullptr))
        field->setText(counterText());
}

Value SplRoom19CardView::setBingoAnimPayload(const Value& payload) {
    Value out = SplRoomCardView::setBingoAnimPayload(payload);
    out.set("itemId", _pearlCollected);
    return out;
}

// The flag is cleared first, so a callback set off by the steps below finds the view gone. The
// base clean-up comes last, after this card's own tweens, queue and figures have let go.
void SplRoom19CardView::cleanUp() {
    core::Guard::logged([&] {
        *_viewAlive = false;
        for (auto& tween : _tweens)
            if (tween) tween->kill();
        _tweens.clear();
        _daubFlow.reset();
        for (auto& figure : _figures) {
            if (figure) figure->cleanUp();
            figure.reset();
        }
        if (_itemLayer) core::UIUtils::cleanUpDisplay(_itemLayer);
        _itemLayer.reset();
        _coinsContainer.clear();
        _flying.clear();
        _values.clear();
        _coinValues.clear();
    });
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
