/*
 * Reveals what each marked cell hides and gathers a column's gems in that column's basket. A mark
 * goes through markStep, which places a gem or basket, then sendGems, which flies the column's
 * waiting gems once its basket is out, and land, which counts each arrival and checks for the
 * claim. Marks restored at init take the same path without flights. The lists _gems, _arrived and
 * _baskets share the column index, and _autoBingoCallMade stops further reveals and landings once
 * the claim is made.
 */
#include "bingo/roomextensions/special/rm_16/SplRoom16CardView.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/generic/SplRoomTargets.h"
#include "bingo/roomextensions/special/rm_16/SplRoom16CardModel.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom16CardView, "com.torvik.bingo.roomextensions.special.rm_16::SplRoom16CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = BasketRoomRules;

namespace {

constexpr double CELL_X = 16.8, CELL_Y = 45.75, CELL_STEP_X = 49.6, CELL_STEP_Y = 50.4;
constexpr double SLOT_X = -2.15, SLOT_STEP = 10.5, SLOT_Y = -3.5, SLOT_W = 16, SLOT_H = 17.35;

// A null parent, a parent that holds no children or a child of another type gives null, so lookups
// can be made on art that may be absent.
template <typename T>
std::shared_ptr<T> part(const DisplayObjectPtr& in, const std::string& name) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(in);
    return container ? std::dynamic_pointer_cast<T>(container->getChildByName(name)) : nullptr;
}

}  // namespace

SplRoom16CardView::SplRoom16CardView() {
    // The card's letters stand still: the title is hidden once the card calls.
    _dynamicTitlePresent = false;
    // The four entries are read later as first x, first y, column step and row step.
    const auto list = BingoUtils::getPosList(CELL_X, CELL_Y, CELL_STEP_X, CELL_STEP_Y);
    _cellPositions.assign(list.begin(), list.end());
}

// Tween callbacks hold a bare pointer to the view, so the flag must drop even if cleanUp was not
// called.
SplRoom16CardView::~SplRoom16CardView() {
    *_viewAlive = false;
}

// Returns null after logging when the key has no clip art. Mouse input is turned off because these
// clips lie over the cells.
std::shared_ptr<MovieClip> SplRoom16CardView::newClip(const std::string& key) const {
    auto it = _loadedClasses.find(key);
    auto cls = it != _loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
    auto clip = cls ? std::dynamic_pointer_cast<MovieClip>(cls->create()) : nullptr;
    if (!clip) log("ERROR - no art", key);
    if (clip) {
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
    return clip;
}

void SplRoom16CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    _loadedClasses = roomModel ? roomModel->loadedClasses() : std::map<std::string, Value>{};
    _room = roomModel;
    _scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    auto card = std::dynamic_pointer_cast<SplRoom16CardModel>(cardModel);
    _gemValues = card ? card->gemValues() : std::vector<std::vector<int>>{};
    _target = roomModel ? SplRoomTargets::intTarget(*roomModel, R::TARGET_KEY, 0) : 0;
    // Below 1 every gem would reach it: a room without one makes no claim.
    if (_target < 1) log("ERROR - the room's settings give no", R::TARGET_KEY);
    // The record's marks arrive during the base set-up in cell order; they are played below in
    // the order they were made.
    SplRoomCardView::init(roomModel, pool, cardModel);
    // The layer is made after the base set-up, when the cells container can be read, and takes its
    // position so that cell coordinates hold in both.
    _gemLayer = std::make_shared<Sprite>();
    _gemLayer->setMouseEnabled(false);
    _gemLayer->setMouseChildren(false);
    if (_cellsContainer) {
        _gemLayer->setX(_cellsContainer->x());
        _gemLayer->setY(_cellsContainer->y());
    }
    addChild(_gemLayer);
    // Until this point performAfterCellMark hands marks to the base class only; without the flag,
    // the base set-up's marks would be played here a second time, and in cell order.
    _initDone = true;
    if (cardModel)
        for (int id : SplRoomCardData::rejoinedMarks(*cardModel, R::CELLS))
            markStep(id, true);
    // Needed even after the replay, since land refreshes the counter only when a gem arrives.
    updateCounter();
    if (!_active) hideTitle();
}

bool SplRoom16CardView::inActiveGame() const {
    auto room = _room.lock();
    return room && room->userIsInActiveGame();
}

void SplRoom16CardView::performAfterCellMark(int cellId) {
    // The reveal comes before the base handling, so a mark that lands gems at once would be
    // counted by then; live marks start flights instead.
    if (_initDone) markStep(cellId, false);
    SplRoomCardView::performAfterCellMark(cellId);
}

void SplRoom16CardView::markStep(int cellId, bool instant) {
    if (_autoBingoCallMade || cellId < 0 || cellId >= R::CELLS) return;
    // Ids run down the columns: with ROWS at 4, id 9 would be column 2, row 1.
    const int column = cellId / R::ROWS, row = cellId % R::ROWS;
    // The dauber shows on every marked cell, free-celled ones too.
    if (auto cell = getCellByPos(cellId); cell && (!cell->dauber() || !cell->dauber()->parent()))
        cell->daub(CellView::DAUB_TYPE_CALLED);
    // A grid that is empty or too short reads as a cell hiding nothing, so the mark still shows
    // its dauber.
    const int value = static_cast<std::size_t>(column) < _gemValues.size() &&
                              static_cast<std::size_t>(row) < _gemValues[static_cast<std::size_t>(column)].size()
                          ? _gemValues[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]
                          : R::NONE;
    const double x = _cellPositions[0] + column * _cellPositions[2];
    const double y = _cellPositions[1] + row * _cellPositions[3];
    const auto c = static_cast<std::size_t>(column);
    if (R::isGem(value)) {
        if (auto clip = newClip("gems")) {
            // The gem's value doubles as the frame number of the clip.
            clip->gotoAndStop(value);
            clip->setX(x);
            clip->setY(y);
            _gemLayer->addChild(clip);
            // A gem found before its basket waits here, unlanded and without a move, at its own
            // cell.
            _gems[c].push_back({clip, nullptr, false});
        }
    } else if (value == R::BASKET) {
        if (auto clip = newClip("basket")) {
            if (auto glow = clip->getChildByName("glowBG")) glow->setVisible(false);
            clip->setX(x);
            clip->setY(y);
            // Index 0 puts the basket beneath the gems already on the layer, so they stay visible
            // as they fly in.
            _gemLayer->addChildAt(clip, 0);
            _baskets[c] = clip;
        }
    }
    // Runs after any mark in a column whose basket is out, so it serves both a basket that turns
    // up late and a gem that turns up after it.
    if (_baskets[c]) sendGems(column, instant);
}

// Sends the column's gems that have not landed to its basket. The caller makes sure that the
// basket exists.
void SplRoom16CardView::sendGems(int column, bool instant) {
    const auto c = static_cast<std::size_t>(column);
    auto basket = _baskets[c];
    // Gems land in list order, so the count of arrivals is also the index of the first one still
    // out: with 2 arrived, the search starts at the third gem.
    for (std::size_t index = static_cast<std::size_t>(_arrived[c]); index < _gems[c].size(); ++index) {
        auto& gem = _gems[c][index];
        if (gem.landed || !gem.clip) continue;
        // A gem already in flight is stopped and sent again from where it is, so two moves never
        // pull at one clip.
        if (gem.move) gem.move->kill();
        if (instant) {
            land(column, index);
            // Landing this gem may have made the claim; the rest then stay at their cells,
            // uncounted.
            if (_autoBingoCallMade) return;
            continue;
        }
        std::weak_ptr<bool> alive = _viewAlive;
        Value vars = Value::object();
        vars.set("x", basket->x());
        vars.set("y", basket->y());
        vars.set("ease", "Back.easeIn");
        // The callbacks keep column and index rather than a reference to the gem, because a later
        // push_back can move the list's elements.
        vars.set("onUpdate", Value::function([this, alive, c, index] {
                     auto flag = alive.lock();
                     if (!flag || !*flag) return;
                     // A call made, or the round over: the gem stops where it is, never counted.
                     if ((_autoBingoCallMade || !inActiveGame()) && _gems[c][index].move) _gems[c][index].move->kill();
                 }));
        // The state is tested again on arrival, since the call may have been made or the round
        // ended after the last update.
        vars.set("onComplete", Value::function([this, alive, column, index] {
                     auto flag = alive.lock();
                     if (flag && *flag && !_autoBingoCallMade && inActiveGame()) land(column, index);
                 }));
        gem.move = platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(gem.clip),
                                                             FLY_TIME, vars);
    }
}

// Marks the gem as landed, moves its clip into the basket and recounts. Flights and instant
// replays both end here, so the count and the claim follow arrivals, not marks.
void SplRoom16CardView::land(int column, std::size_t index) {
    const auto c = static_cast<std::size_t>(column);
    auto& gem = _gems[c][index];
    auto basket = _baskets[c];
    gem.landed = true;
    gem.move.reset();
    ++_arrived[c];
    if (auto box = part<DisplayObjectContainer>(basket, "GemContainer")) {
        // The clip changes parents, so its position from here on is relative to the basket's
        // container.
        core::UIUtils::removeChild(gem.clip, false);
        box->addChild(gem.clip);
        // Slots run to the right by index: the third gem, index 2, sits at -2.15 + 2 * 10.5 =
        // 18.85, times the scale.
        gem.clip->setX((SLOT_X + SLOT_STEP * static_cast<double>(index)) * _scale);
        gem.clip->setY(SLOT_Y * _scale);
        gem.clip->setWidth(SLOT_W * _scale);
        gem.clip->setHeight(SLOT_H * _scale);
    }
    // The glow uses the same FULL limit as checkForBingo, so a glowing basket is one that counts
    // towards the target.
    if (auto glow = basket ? basket->getChildByName("glowBG") : nullptr) glow->setVisible(_arrived[c] >= R::FULL);
    if (!_autoBingoCallMade) checkForBingo();
    updateCounter();
}

// Recounts the full baskets from zero, so repeated calls cannot count one twice. The count is
// renewed before the early return because the counter shows it even when no claim can be made.
void SplRoom16CardView::checkForBingo() {
    _collected = 0;
    for (int n : _arrived)
        _collected += n >= R::FULL;
    if (_autoBingoCallMade || !_active || !inActiveGame() || _target < 1 || _collected < _target) return;
    hideTitle();
    // Set before the call, so that anything the call sets off finds the claim already made and
    // cannot make another.
    _autoBingoCallMade = true;
    callAutoBingo();
}

void SplRoom16CardView::updateCounter() {
    if (auto field = part<TextField>(_background, "counterTxt"))
        field->setText(std::to_string(_collected) + "/" + std::to_string(_target));
}

DisplayObjectPtr SplRoom16CardView::title() const {
    return part<DisplayObject>(_background, "titleMc");
}

void SplRoom16CardView::hideTitle() {
    if (auto shown = title()) shown->setVisible(false);
}

bool SplRoom16CardView::titleShown() const {
    auto shown = title();
    return shown && shown->visible();
}

std::string SplRoom16CardView::counterText() const {
    auto field = part<TextField>(_background, "counterTxt");
    return field ? field->text() : std::string();
}

int SplRoom16CardView::arrived(int column) const {
    return column >= 0 && column < R::COLUMNS ? _arrived[static_cast<std::size_t>(column)] : 0;
}

// Counts the gems found in the column, whether waiting, flying or landed; a column out of range
// gives 0.
int SplRoom16CardView::gemsRevealed(int column) const {
    return column >= 0 && column < R::COLUMNS ? static_cast<int>(_gems[static_cast<std::size_t>(column)].size()) : 0;
}

int SplRoom16CardView::gemsFlying() const {
    int n = 0;
    // A waiting gem has no move and a landed one has dropped its own, so neither counts; a move
    // that was killed but kept must also be active to count.
    for (const auto& column : _gems)
        for (const auto& gem : column)
            n += gem.move && gem.move->active();
    return n;
}

const std::shared_ptr<MovieClip>& SplRoom16CardView::basket(int column) const {
    // A static null lets the method return a reference even when the column is out of range.
    static const std::shared_ptr<MovieClip> none;
    return column >= 0 && column < R::COLUMNS ? _baskets[static_cast<std::size_t>(column)] : none;
}

const std::shared_ptr<MovieClip>& SplRoom16CardView::gem(int column, int index) const {
    static const std::shared_ptr<MovieClip> none;
    if (column < 0 || column >= R::COLUMNS || index < 0) return none;
    const auto& list = _gems[static_cast<std::size_t>(column)];
    return static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].clip : none;
}

void SplRoom16CardView::cleanUp() {
    core::Guard::logged([&] {
        *_viewAlive = false;
        // With the flag already down, no callback can index the gem lists while they are emptied.
        // Moves are killed before the lists are cleared, because the lists hold the handles to
        // them.
        for (auto& column : _gems)
            for (auto& gem : column)
                if (gem.move) gem.move->kill();
        for (auto& column : _gems)
            column.clear();
        if (_gemLayer) core::UIUtils::removeChild(_gemLayer);
        _gemLayer.reset();
    });
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
