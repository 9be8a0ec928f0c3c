/*
 * Drives a walker over a grid of five by five cells that carry path weights.
 * performAfterCellMark() queues a mark, checkDaubQueue() takes one when the walker is free, and
 * processDaub() digs along a path or blasts from afar. When that move ends, postDaub() claims
 * bingo, walks on to the end cell or frees the walker. _characterIsBusy stays set through the
 * whole chain, so each way out of it must reach releaseCharacterFlag() or the claim, or the queue
 * stands still.
 */
#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardView.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardModel.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/tween/TweenEngine.h"
#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

constexpr int ROWS = 5;

}  // namespace

// Covers a card destroyed without cleanUp(): callbacks still held elsewhere see the flag and leave
// the card alone.
SplRoomPFCardView::~SplRoomPFCardView() {
    *_cardAlive = false;
}

double SplRoomPFCardView::layoutScale() const {
    return UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
}

std::shared_ptr<SplRoomPFCharacter> SplRoomPFCardView::characterClass() const {
    return std::make_shared<SplRoomPFCharacter>();
}

// The returned callback holds a bare this, so the shared flag has to be tested before isCleaned(),
// which already touches the card.
std::function<void()> SplRoomPFCardView::guarded(std::function<void()> fn) const {
    std::weak_ptr<bool> alive = _cardAlive;
    return [this, alive, fn = std::move(fn)] {
        auto flag = alive.lock();
        if (!flag || !*flag || isCleaned() || !fn) return;
        fn();
    };
}

// The call is kept in _pending so that cleanUp() can kill it before it fires.
void SplRoomPFCardView::later(double seconds, std::function<void()> fn) {
    _pending.push_back(platform::tween::TweenEngine::shared().delayedCall(seconds, guarded(std::move(fn))));
}

void SplRoomPFCardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    core::Guard::reported([&] {
        _roomModel = roomModel;
        _character = characterClass();
        _character->setPosRect(getLayoutPos());
        _character->init(roomModel);
        _aStar = std::make_unique<SplRoomGenAStar>(5, ROWS);
        _roomConfig = roomModel->config();
        _startPoint = {};
        _endPoint = {};
        _daubsQueue.clear();
        auto pfModel = std::dynamic_pointer_cast<SplRoomPFCardModel>(cardModel);
        _pfModel = pfModel;
        if (pfModel) {
            std::weak_ptr<bool> alive = _cardAlive;
            // The model may outlive this view, so the source checks the flag and answers with an
            // empty route once the card is gone.
            pfModel->setRouteSource([this, alive] {
                auto flag = alive.lock();
                return flag && *flag ? routeForBingo() : std::vector<int>{};
            });
        }
        // The grid must exist before the base set-up: setWeight() does nothing without it, and a
        // called daub made during set-up would leave its cell closed.
        SplRoomCardView::init(roomModel, pool, cardModel);
        // Added after the base set-up, so the walker lies above the children the container has by
        // then.
        if (_cellsContainer) _cellsContainer->addChild(_character);
        // On an inactive card the walker starts busy, so marks queue up but none is taken.
        if (!cardModel->active()) _characterIsBusy = true;
    });
}

std::shared_ptr<SplRoomPFCellView> SplRoomPFCardView::pfCell(int column, int row) const {
    return std::dynamic_pointer_cast<SplRoomPFCellView>(getCellByIndex(column, row));
}

bool SplRoomPFCardView::isOpen(int column, int row) const {
    const auto* node = _aStar ? _aStar->grid().getNodeAt(column, row) : nullptr;
    return node && node->nodeWeight() == OPEN;
}

void SplRoomPFCardView::setWeight(Point cell, int weight) {
    if (_aStar) _aStar->grid().setNodeWeight(cell.x, cell.y, weight);
}

// Before the card is initialized a called daub opens its cell at once, because
// performAfterCellMark() does not queue it. Later marks open their cells only when the walker
// takes them, so a waiting mark is not yet part of any path.
void SplRoomPFCardView::daub(int column, int row, int state, bool usedWild) {
    if (!_initialized && state == CellView::DAUB_TYPE_CALLED) setWeight({column, row}, OPEN);
    SplRoomCardView::daub(column, row, state, usedWild);
}

// Needs _startPoint and _endPoint set beforehand. Both cells are daubed, disabled and opened, and
// the walker is put on the start facing the wider side: right from columns 0 to 2, left from 3 and
// 4.
void SplRoomPFCardView::initStartEnd() {
    daubCellBeforeInit(_startPoint.x, _startPoint.y);
    daubCellBeforeInit(_endPoint.x, _endPoint.y);
    if (_character)
        _character->updateState(SplRoomPFCharacter::STATE_IDLE,
                                _startPoint.x < 3 ? SplRoomPFCharacter::DIR_RIGHT : SplRoomPFCharacter::DIR_LEFT);
    setCharacterPos(_startPoint.x, _startPoint.y);
    setWeight(_startPoint, OPEN);
    setWeight(_endPoint, OPEN);
}

void SplRoomPFCardView::daubCellBeforeInit(int column, int row) {
    daub(column, row, CellView::DAUB_TYPE_CALLED);
    setCellEnable(column, row, false);
}

void SplRoomPFCardView::refuseWalkerGame(const CardModel& cardModel, const std::string& why) {
    log("ERROR - card " + std::to_string(cardModel.id()) + " " + why);
    // Nothing releases this flag while no move is under way, so checkDaubQueue() returns at once
    // for every later mark.
    _characterIsBusy = true;
    if (_character) _character->setVisible(false);
}

void SplRoomPFCardView::placeChest(double dx, double dy) {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    _chestMc = art ? art->getChildByName("chestMc") : nullptr;
    if (!_chestMc || !_cellsContainer) return;
    // _positions holds the first cell's x and y, then the column and row steps. With a first x of
    // 10, a step of 50 and end column 4, the chest goes to 210 plus dx.
    _chestMc->setX(_positions[0] + _endPoint.x * _positions[2] + dx);
    _chestMc->setY(_positions[1] + _endPoint.y * _positions[3] + dy);
    // Lets taps pass through the chest to the end cell under it.
    _chestMc->setMouseEnabled(false);
    _cellsContainer->addChild(_chestMc);
}

void SplRoomPFCardView::openBoosterCells(const CardModel& cardModel) {
    for (const auto& [pos, booster] : cardModel.booster()) {
        // Positions count down the columns: 13 is column 2, row 3. Values outside 0 to 24 and
        // other boosters are passed over.
        if (pos < 0 || pos >= ROWS * ROWS || booster != PowerupTypes::BSTR_FCLL1) continue;
        if (auto cell = pfCell(pos / ROWS, pos % ROWS)) cell->changeTextState(true);
        setWeight({pos / ROWS, pos % ROWS}, OPEN);
    }
}

void SplRoomPFCardView::setCharacterPos(int column, int row) {
    core::Guard::reported([&] {
        if (_character) _character->setPos(column, row);
        postCharacterPosUpdate();
    });
}

// Cell ids split as column times five plus row, so 7 is column 1, row 2. A mark made before the
// card is initialized stops after the base handling and never reaches the walker.
void SplRoomPFCardView::performAfterCellMark(int cellId) {
    SplRoomCardView::performAfterCellMark(cellId);
    const int column = cellId / ROWS, row = cellId % ROWS;
    if (!_initialized || !_character) return;
    if (auto cell = pfCell(column, row)) cell->changeTextState(false);
    _daubsQueue.push_back({column, row});
    checkDaubQueue();
}

void SplRoomPFCardView::checkDaubQueue() {
    if (_characterIsBusy || _daubsQueue.empty() || isCleaned()) return;
    // Set before the mark is processed, so a mark arriving during the move waits in the queue
    // instead of starting a second move.
    _characterIsBusy = true;
    const Point next = _daubsQueue.front();
    _daubsQueue.pop_front();
    // The target is opened before processDaub() searches, so the path is weighed with this cell
    // already open.
    setWeight(next, OPEN);
    processDaub(next.x, next.y);
}

std::optional<SplRoomPFCardView::Path> SplRoomPFCardView::getPathForDaub(int column, int row) {
    // The search begins where the walker stands now, not at the start cell; routeForBingo() is the
    // one that searches from the start.
    const auto from = _character->pos();
    return _aStar->getPath(from, {column, row});
}

std::function<void()> SplRoomPFCardView::step(std::function<void()> fn) {
    return guarded([this, fn = std::move(fn)] {
        const bool ran = core::Guard::reported(fn);
        // Without this release a step that failed would leave the walker busy and the remaining
        // marks unserved.
        if (!ran) releaseCharacterFlag();
    });
}

std::function<void()> SplRoomPFCardView::effect(const std::string& classKey, const std::string& scriptName, int column,
                                                int row, bool boom) {
    return guarded([this, classKey, scriptName, column, row, boom] {
        // Only the effect ends; the walker goes on.
        core::Guard::reported([&] { playCellEffect(classKey, scriptName, column, row, boom); });
    });
}

// A missing or empty path means the walker cannot get there on foot, so it blasts the cell from
// its place. Either way the effect and the follow-up go along as separate callbacks, and only the
// follow-up decides what the walker does next.
void SplRoomPFCardView::processDaub(int column, int row) {
    const bool ran = core::Guard::reported([&] {
        const auto path = getPathForDaub(column, row);
        if (path && !path->empty()) {
            _character->dig(*path, effect("animCrck", "crack", column, row, false), step([this] { postDaub(); }));
            return;
        }
        const SplRoomGenAStarNode target(column, row, OPEN);
        _character->digRemote(target, effect("animBoom", "boom", column, row, true), step([this] { postDaub(); }));
    });
    if (!ran) releaseCharacterFlag();
}

void SplRoomPFCardView::setBoomPosition(DisplayObject&) {}

void SplRoomPFCardView::playCellEffect(const std::string& classKey, const std::string& scriptName, int column, int row,
                                       bool boom) {
    auto cell = pfCell(column, row);
    // The number changes and the sound plays before art and script are looked up, so a room
    // lacking either still shows the cell as dug.
    if (cell) cell->changeTextState(true);
    if (boom)
        playRemoteDigSound();
    else
        playDigSound();
    auto special = std::dynamic_pointer_cast<SplRoomModel>(_roomModel);
    const Value script = special ? special->otherScript(scriptName) : Value(nullptr);
    const auto& loaded = _roomModel ? _roomModel->loadedClasses() : std::map<std::string, Value>{};
    auto it = loaded.find(classKey);
    auto art = it == loaded.end() ? nullptr : it->second.native<platform::art::ArtClass>();
    auto display = art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->create()) : nullptr;
    if (!display || !script.isObject() || !cell) return;
    auto animator =
        std::make_shared<core::ScriptAnimator>(display, script.get("script"), script.get("totalFrames").toInt(),
                                               layoutScale(), core::ScriptAnimator::DATA_FORMAT_2);
    animator->setMouseEnabled(false);
    // Comes before the place is worked out, because the animator's own x and y are added there as
    // an offset within the cell.
    if (boom) setBoomPosition(*animator);
    // The cell's place in the cell container, which sits at the card's origin or in its art.
    const auto origin = _cellsContainer ? _cellsContainer->localToGlobal({0, 0}) : platform::display::Point{0, 0};
    // Going through stage coordinates gives the container's origin in the card's space, whichever
    // parent the container has.
    const auto here = globalToLocal(origin);
    const auto place = SplRoomPFCharacter::onWholePixel(
        {animator->x() + here.x + cell->x(), animator->y() + here.y + cell->y()}, *this);
    animator->setX(place.x);
    animator->setY(place.y);
    addChild(animator);
    core::UIUtils::playScriptAnim(animator, 1, platform::Callback([animator] { animator->cleanUp(); }), true);
}

// The end cell is tested first, so a walker already standing there claims instead of looking for a
// way. Otherwise it walks on if a path to the end exists, and only when there is none is it freed
// for the next mark.
void SplRoomPFCardView::postDaub() {
    const auto at = _character->pos();
    if (at == _endPoint) {
        callAutoBingo();
    } else if (hasPatchToEnd()) {
        moveToFinalNode();
    } else {
        releaseCharacterFlag();
    }
}

bool SplRoomPFCardView::hasPatchToEnd() {
    const auto path = _aStar->getPath(_character->pos(), _endPoint);
    return path && !path->empty();
}

void SplRoomPFCardView::moveToFinalNode() {
    const bool ran = core::Guard::reported([&] {
        const auto path = _aStar->getPath(_character->pos(), _endPoint);
        if (!path || path->empty()) return releaseCharacterFlag();
        // When the walk is over, postDaub() runs again and normally finds the walker on the end
        // cell. The flag stays busy meanwhile, so no queued mark interrupts the walk.
        _character->walkTo(*path, step([this] { onWalkToFinalNode(step([this] { postDaub(); })); }));
    });
    if (!ran) releaseCharacterFlag();
}

// An override that plays something first must still call onDone, since the claim hangs on it.
void SplRoomPFCardView::onWalkToFinalNode(std::function<void()> onDone) {
    if (onDone) onDone();
}

void SplRoomPFCardView::releaseCharacterFlag() {
    // A won or claimed card never moves its walker again.
    if (_bingoClaimed || !_active) return;
    _characterIsBusy = false;
    checkDaubQueue();
}

// This is a fresh search from start to end, not a record of the walker's steps, so detours are
// left out. No path gives an empty route.
std::vector<int> SplRoomPFCardView::routeForBingo() {
    if (!_aStar) return {};
    const auto path = _aStar->getPath(_startPoint, _endPoint);
    return path ? SplRoomGenAStar::cellIds(*path, ROWS) : std::vector<int>{};
}

void SplRoomPFCardView::callAutoBingo() {
    _bingoClaimed = true;
    _characterIsBusy = true;
    // The route is stored before the base claims, because the model reads it when it builds the
    // bingo call.
    if (auto model = _pfModel.lock()) model->setPathSequence(routeForBingo());
    SplRoomCardView::callAutoBingo();
}

void SplRoomPFCardView::placePowerup(core::nsViewSetter key, int type, const Value& data) {
    // This booster type is dropped here and never reaches the base card.
    if (type == PowerupTypes::BSTR_BLOCK) return;
    SplRoomCardView::placePowerup(key, type, data);
}

void SplRoomPFCardView::cleanUp() {
    *_cardAlive = false;
    for (auto& step : _pending)
        if (step) step->kill();
    _pending.clear();
    _daubsQueue.clear();
    _chestMc.reset();
    // The route source captures this card, so the model must let go of it before the card goes.
    if (auto model = _pfModel.lock()) model->setRouteSource(nullptr);
    if (_character) _character->cleanUp();
    _character.reset();
    _roomModel.reset();
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
