/*
 * Builds a bingo card from its model and shows what happens on it: daubs, boosters, the bingo
 * button and the overlay of a win or a miss. Taps and bingo calls leave as events, and whoever
 * listens answers through the methods that take a view-setter key. Cells are kept by column, then
 * row, and a cell id is turned into that pair. Delayed work tests a shared alive flag, which
 * cleanup and destruction turn off. An automatic card makes its own bingo call, at most one until
 * that call is missed or left unanswered.
 */
#include "bingo/view/room/card/CardView.h"

#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoCardEvent.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/models/room/patterns/PatternsModel.h"
#include "bingo/view/AnimScripts.h"
#include "bingo/view/room/card/PowerupEmbeddedAssets.h"
#include "bingo/view/room/card/bingowinanims/GoodBingoAnim.h"
#include "bingo/vo/room/VOBingoAnimBadFreeze.h"
#include "bingo/vo/room/VOBingoAnimGood.h"
#include "bingo/vo/room/VONumberDaub.h"
#include "bingo/vo/room/VOPlayGameSound.h"
#include "core/utils/Guard.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"
#include "rules/models/room/powerup/PowerupTypes.h"

BINGO_REGISTER_CLASS(bingo::CardView, "com.torvik.bingo.view.room.card::CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// A draw-five entry that reads as a whole number.
std::optional<int> numberOf(const std::string& text) {
    // Empty text is refused before the conversion, so a blank entry can't turn into a number.
    // After it, 17 passes, while 17.5 and anything not finite are dropped.
    if (text.empty()) return std::nullopt;
    double d = Value::stringToNumber(text);
    if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
    return static_cast<int>(d);
}

}  // namespace

CardView::CardView() {
    auto row = UILayout::getValues(UILayoutKeys::GAME_CELLS_POSITION);
    // The four values are the first cell's x and y, then the step between columns and between
    // rows.
    _cellPositions = row ? *row : std::vector<double>{5.55, 38.1, 52.4, 52.2};
}

CardView::~CardView() {
    *_alive = false;
}

// Runs fn after the delay unless the view has gone. The weak pointer covers a destroyed view, and
// the flag's value covers one that was cleaned up but is still held somewhere.
void CardView::later(double seconds, std::function<void()> fn) {
    std::weak_ptr<bool> alive = _alive;
    platform::tween::TweenEngine::shared().delayedCall(seconds, [alive, fn = std::move(fn)] {
        auto flag = alive.lock();
        if (flag && *flag) fn();
    });
}

// Builds the card in a fixed order: art, title, button, cells, boosters, then the win state that
// is read from all of these. Later steps look up cells and fields set by earlier ones, so moving a
// step can quietly change its result.
void CardView::init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
                    const std::shared_ptr<CardModel>& cardModel) {
    core::Guard::reported([&] {
        roomModel->showHowToPlay = false;
        _id = cardModel->id();
        Value item = cardModel->getData("item_id");
        double itemId = item.isNumber() || item.isString() ? item.toNumber() : 0;
        // An item id that is missing, fractional or not finite becomes 0: 12 stays 12, but 12.5
        // gives 0.
        _itemId = std::isfinite(itemId) && itemId == std::floor(itemId) ? static_cast<int>(itemId) : 0;
        _classMap = roomModel->classMap();
        _flyingXPEnabled = roomModel->flyingXPEnabled();
        _markListenersLog.clear();
        auto loaded = roomModel->loadedClasses();
        if (auto it = loaded.find("goodBingoAnim"); it != loaded.end()) _bingoAssetClass = it->second;

        // The room's own loaded art comes first, and the shared pool is asked only without it.
        _background = roomModel->getLoadedAsset("card");
        if (!_background && pool) {
            if (auto cls = pool->getAsset("card")) _background = cls->create();
        }
        // Throwing leaves the rest of the body undone, so a card without art gets no cells and no
        // listeners.
        if (!_background) throw std::runtime_error("no card art");
        addChild(_background);
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);

        if (roomModel->config().has("bingoScript")) _bingoScript = roomModel->config().get("bingoScript");

        auto titleMc =
            art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("titleMc")) : nullptr;
        if (_dynamicTitlePresent && titleMc) {
            // Depth and position are read before the animator is built around titleMc, so that the
            // animator can take the same place in the art.
            int index = art->getChildIndex(titleMc);
            double x = titleMc->x(), y = titleMc->y();
            _titleAnim = std::make_shared<core::ScriptAnimator>(titleMc, Value(AnimScripts::CARD_DRAW_5),
                                                                AnimScripts::CARD_DRAW_5_FRAMES,
                                                                UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
            _titleAnim->setX(x);
            _titleAnim->setY(y);
            art->addChildAt(_titleAnim, static_cast<std::size_t>(index));
            _titleAnim->gotoAndStop(1);
            _title = cardModel->title();
            setTitle(_title, true);
        }

        // Needed before the boosters and the button below, because doAutoBingoCheck and
        // showBingoBtnState both branch on it.
        _autoBingo = cardModel->autoBingo();
        if (art) {
            if (auto staticMc = art->getChildByName("staticMc")) staticMc->setCacheAsBitmap(true);
            if (auto button = art->getChildByName("bingoBtn")) {
                _bingoBtnListener = button->addEventListener(
                    MouseEvent::CLICK, [this](platform::events::Event&) { bingoClickListener(); });
            }
        }

        _cellsContainer = std::make_shared<core::FlashSprite>();
        auto holder =
            art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("cellsContainer")) : nullptr;
        if (holder)
            holder->addChild(_cellsContainer);
        else
            addChild(_cellsContainer);

        _dimensions = cardModel->dimensions();
        _positions = getLayoutPos();
        // The placing below reads four entries, so a shorter layout row is replaced whole.
        if (_positions.size() < 4) _positions = {5.55, 38.1, 52.4, 52.2};
        auto cellClass = roomModel->getClass(RoomModel::CLASS_CELL_VIEW);
        const auto& models = cardModel->cells();
        _cells.assign(models.size(), {});
        for (std::size_t c = 0; c < models.size(); ++c) {
            for (std::size_t r = 0; r < models[c].size(); ++r) {
                auto made = cellClass ? cellClass.create() : nullptr;
                // A room may name its own cell class; when it makes nothing, or something that
                // isn't a CellView, the plain cell is used.
                auto cell = made ? std::dynamic_pointer_cast<CellView>(made) : std::make_shared<CellView>();
                if (!cell) cell = std::make_shared<CellView>();
                cell->init(loaded, pool, models[c][r]);
                _cellsContainer->addChild(cell);
                // With the default layout, column 2 and row 1 give x = 5.55 + 2 * 52.4 = 110.35
                // and y = 38.1 + 52.2 = 90.3.
                cell->setX(_positions[0] + static_cast<double>(c) * _positions[2]);
                cell->setY(_positions[1] + static_cast<double>(r) * _positions[3]);
                CellView* raw = cell.get();
                // One pair per cell, click first and mark second, in the order the cells are made;
                // cleanUp relies on both orders.
                _cellListeners.push_back(
                    {cell->addEventListener(MouseEvent::CLICK,
                                            [this, raw](platform::events::Event&) { cellClickListener(*raw); }),
                     cell->addEventListener(CellView::CELL_MARKED,
                                            [this, raw](platform::events::Event&) { cellMarkListener(*raw); })});
                // The cell has to be stored before daub, which finds it through _cells. Numbers
                // already marked in the model come back as called daubs, so a card in progress is
                // restored.
                _cells[c].push_back(cell);
                daub(static_cast<int>(c), static_cast<int>(r),
                     cardModel->hasMarked(models[c][r]->id()) ? CellView::DAUB_TYPE_CALLED
                                                              : CellView::DAUB_TYPE_UNDAUBD);
            }
        }

        for (const auto& [cellId, boosterId] : cardModel->booster()) {
            // A booster on a marked cell isn't shown again.
            if (cellId < 0 || cardModel->hasMarked(cellId)) continue;
            if (auto cell = getCellByPos(cellId)) cell->playPlaceAnim(boosterId);
        }
        if (cardModel->getData("active_crd_bst").toInt() == PowerupTypes::BSTR_WILDD) {
            placePowerup(nsViewSetterKey(), PowerupTypes::BSTR_WILDD);
        }
        // Set before the two calls below, which read the patterns through it: without a room
        // completeLine finds nothing and patternMarked reports ready.
        _room = roomModel;
        _winningLine = completeLine(*cardModel);
        _bingoReady = patternMarked(*cardModel);
        showBingoBtnState();
        _active = cardModel->active();
        // A card that has already finished shows its win at once, without animation or sound. This
        // comes last because it lights the winning line's cells. The rank counts from 0, so 0
        // becomes place 1.
        if (!_active) playBingoAnim(nsViewSetterKey(), cardModel->getData("rank").toInt() + 1, true);
    });
}

// Passes on a cell's first mark event only, however often it repeats; init empties the log. A
// subclass hooks in through performAfterCellMark.
void CardView::cellMarkListener(CellView& cell) {
    for (int id : _markListenersLog)
        if (id == cell.id()) return;
    _markListenersLog.push_back(cell.id());
    performAfterCellMark(cell.id());
}

void CardView::performAfterCellMark(int) {
    doAutoBingoCheck();
}

void CardView::resetTitle(core::nsViewSetter) {
    if (_titleAnim) _titleAnim->gotoAndStop(1);
}

// Fills the text of the children preState0, preState1 and so on, or the postState ones, by the
// value's position. A value without a matching child is skipped, so a longer list does no harm.
void CardView::setTitle(const std::vector<std::string>& values, bool pre) {
    if (!_titleAnim || !_titleAnim->display()) return;
    for (std::size_t i = 0; i < values.size(); ++i) {
        auto child = std::dynamic_pointer_cast<DisplayObjectContainer>(
            _titleAnim->display()->getChildByName((pre ? "preState" : "postState") + std::to_string(i)));
        if (!child) continue;
        if (auto field = std::dynamic_pointer_cast<TextField>(child->getChildByName("txt"))) field->setText(values[i]);
    }
}

void CardView::playVoice(const std::string& name) {
    dispatchContextEvent(
        std::make_shared<BingoGameEvent>(BingoGameEvent::PLAY_SOUND, std::make_shared<VOPlayGameSound>(name)));
}

// Shares the overlay type of a bad bingo, but with freezeTime -1 and no callback, so nothing here
// takes it off again.
void CardView::freezeCardForEnd(core::nsViewSetter, bool skipAnim) {
    auto vo = std::make_shared<VOBingoAnimBadFreeze>();
    vo->skipAnim = skipAnim;
    vo->freezeTime = -1;
    addWinAnim(BingoWinAnimBase::TYPE_BAD_BINGO_FREEZE, vo);
    if (!skipAnim) playVoice(VOPlayGameSound::BINGO_BAD);
}

void CardView::freezeCardForBadBingo(core::nsViewSetter) {
    auto vo = std::make_shared<VOBingoAnimBadFreeze>();
    vo->freezeTime = 3;
    std::weak_ptr<bool> alive = _alive;
    // The overlay may call back after the view has gone, hence the flag test before any member is
    // touched.
    vo->callback = Value::function(platform::Callback([this, alive] {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        // The overlay goes first, which turns the button and the card back on; only then is the
        // automatic call opened again.
        cleanWinAnim();
        // An automatic card looks at itself again once it may play on.
        _autoBingoCallMade = false;
        autoBingoCallReopened(true);
    }));
    addWinAnim(BingoWinAnimBase::TYPE_BAD_BINGO_FREEZE, vo);
    playVoice(VOPlayGameSound::BINGO_BAD);
}

void CardView::playBingoAnim(core::nsViewSetter, int place, bool skipAnim) {
    // From here on a late timeout can't reopen the button, and updateBingoReady leaves the winning
    // line as it stands.
    _active = false;
    auto vo = std::make_shared<VOBingoAnimGood>();
    vo->place = place;
    vo->skipAnim = skipAnim;
    if (_bingoScript.isObject()) {
        vo->script = _bingoScript.get("script");
        vo->scriptTotalFrames = _bingoScript.get("totalFrames").toInt();
    }
    addWinAnim(BingoWinAnimBase::TYPE_GOOD_BINGO, vo);
    for (int pos : _winningLine)
        if (auto cell = getCellByPos(pos)) cell->lightWinning(nsViewSetterKey());
    // Has to follow addWinAnim, since the rings are drawn inside the overlay made there.
    ringWinningLine();
    if (!skipAnim) playVoice(VOPlayGameSound::BINGO_GOOD);
}

void CardView::ringWinningLine() {
    // The win overlay dims the whole card; the line's gold rings stand over the dimming and
    // under the overlay's badge.
    auto good = std::dynamic_pointer_cast<GoodBingoAnim>(_winAnim);
    // Nothing is drawn for an overlay of another kind, one without a background, or a win with no
    // known line.
    if (!good || !good->background() || _winningLine.empty()) return;
    auto cellsBox = UILayout::getValues(UILayoutKeys::GAME_CELLS_POSITION);
    // The layout's column and row steps stand in for the cell's width and height.
    const double w = cellsBox && cellsBox->size() > 3 ? (*cellsBox)[2] : 52.4;
    const double h = cellsBox && cellsBox->size() > 3 ? (*cellsBox)[3] : 52.2;
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    auto rings = std::make_shared<Shape>();
    rings->setMouseEnabled(false);
    for (int pos : _winningLine) {
        auto cell = getCellByPos(pos);
        if (!cell) continue;
        // Two opposite corners, each 3 * s inside the cell, are carried through global space into
        // the overlay's coordinates, so the ring fits even where the two are scaled differently.
        // At scale 1 a cell of 52.4 by 52.2 leaves 46.4 by 46.2 in its own space.
        const auto a = good->globalToLocal(cell->localToGlobal({3 * s, 3 * s}));
        const auto b = good->globalToLocal(cell->localToGlobal({w - 3 * s, h - 3 * s}));
        rings->graphics().lineStyle(5 * s, 0xFFC933, 1);
        rings->graphics().beginFill(0xFFC933, 0.6);
        rings->graphics().drawRoundRect(a.x, a.y, b.x - a.x, b.y - a.y, 14 * s, 14 * s);
        rings->graphics().endFill();
    }
    // One place above the background, which moves the badge and the other children up.
    good->addChildAt(rings, static_cast<std::size_t>(good->getChildIndex(good->background()) + 1));
}

void CardView::postBingoAction(core::nsViewSetter, int place) {
    dispatchEvent(std::make_shared<core::GameEvent>(POST_BINGO_ACTION, Value(place)));
}

void CardView::bingoCallUnanswered(core::nsViewSetter key) {
    // A card with an overlay or one that has finished has had its answer, so a late timeout
    // changes nothing.
    if (_winAnim || !_active) return;
    setBingoBtnEnable(key, true);
    _autoBingoCallMade = false;
    autoBingoCallReopened(false);
}

// Puts up one overlay at a time and blocks the card beneath it. Only a good bingo with its own art
// class carries a payload, which a subclass can alter through setBingoAnimPayload.
void CardView::addWinAnim(int type, const std::shared_ptr<VOBingoWinAnim>& vo) {
    cleanWinAnim();
    if (type == BingoWinAnimBase::TYPE_GOOD_BINGO && !_bingoAssetClass.isNullish()) {
        Value payload = Value::object();
        payload.set("assetClass", _bingoAssetClass);
        payload.set("itemId", _itemId);
        vo->payload = std::make_shared<core::EventDataVO>(setBingoAnimPayload(payload));
    }
    _winAnim = BingoWinAnimBase::create(type, vo, _classMap);
    // Without an overlay the card stays enabled, as cleanWinAnim has just left it.
    if (!_winAnim) return;
    addChild(_winAnim);
    _winAnim->play();
    _winAnim->setEnabled(false);
    // Has to stay after cleanWinAnim, which enables the card again.
    setEnabled(false);
}

// Also runs before a new overlay is added, so the button and the card are turned on even when
// there was nothing to remove.
void CardView::cleanWinAnim() {
    if (_winAnim) {
        _winAnim->cleanUp();
        _winAnim.reset();
    }
    setBingoBtnEnable(nsViewSetterKey(), true);
    setEnabled(true);
}

// Gives -1 when the number isn't on the card.
int CardView::getDaubState(int number) const {
    auto cell = getCellByValue(number);
    return cell ? cell->daubState() : -1;
}

// Searches column by column, and the first match wins if a value occurs twice.
std::shared_ptr<CellView> CardView::getCellByValue(int number) const {
    for (const auto& column : _cells)
        for (const auto& cell : column)
            if (cell->value() == number) return cell;
    return nullptr;
}

// Ids run down each column in turn, with the first column's length as the divisor: with 5 rows, id
// 13 gives column 13 / 5 = 2 and row 13 % 5 = 3. The second bound is checked against the column
// found, as columns may differ in length.
std::optional<std::array<int, 2>> CardView::getIndices(int cellId) const {
    if (_cells.empty() || _cells[0].empty() || cellId < 0) return std::nullopt;
    int rows = static_cast<int>(_cells[0].size());
    std::array<int, 2> at{cellId / rows, cellId % rows};
    if (at[0] >= static_cast<int>(_cells.size()) ||
        at[1] >= static_cast<int>(_cells[static_cast<std::size_t>(at[0])].size()))
        return std::nullopt;
    return at;
}

std::shared_ptr<CellView> CardView::getCellByPos(int cellId) const {
    auto at = getIndices(cellId);
    return at ? getCellByIndex((*at)[0], (*at)[1]) : nullptr;
}

std::shared_ptr<CellView> CardView::getCellByIndex(int column, int row) const {
    if (column < 0 || row < 0 || column >= static_cast<int>(_cells.size())) return nullptr;
    const auto& cells = _cells[static_cast<std::size_t>(column)];
    return row < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(row)] : nullptr;
}

// Takes the same path as a tap on the button, so listeners can't tell an automatic call from a
// player's.
void CardView::callAutoBingo() {
    bingoClickListener();
}

void CardView::bingoClickListener() {
    dispatchEvent(std::make_shared<BingoCardEvent>(BingoCardEvent::BINGO_CALL));
}

void CardView::setBingoBtnEnable(core::nsViewSetter, bool enabled) {
    _bingoBtnEnabled = enabled;
    showBingoBtnState();
}

void CardView::updateBingoReady(core::nsViewSetter, const CardModel& model) {
    // A special card's own win counts too, once the card is built and playing.
    if (_active) _winningLine = completeLine(model);
    const bool ready = patternMarked(model) || bingoMade();
    // The button is redrawn only when readiness changes, not on each mark.
    if (ready == _bingoReady) return;
    _bingoReady = ready;
    showBingoBtnState();
}

// Returns the first fully marked pattern in the room's order. Patterns of a single cell are passed
// over, so a win on one of those lights no line.
std::vector<int> CardView::completeLine(const CardModel& model) const {
    auto room = _room.lock();
    if (!room || !room->patterns()) return {};
    for (const auto& cells : room->patterns()->cellsList())
        if (cells.size() > 1 && model.hasMarkedPattern(cells)) return cells;
    return {};
}

bool CardView::patternMarked(const CardModel& model) const {
    // A room without patterns wins some other way the marks cannot tell: its button stays ready.
    auto room = _room.lock();
    const bool patterned = room && room->patterns() && !room->patterns()->cellsList().empty();
    return !patterned || model.hasABingo();
}

// Combines two flags into three looks: off, on with a colour filter while no bingo is marked, and
// plain when one is. The filter doesn't turn the button off, so an early call stays possible. An
// automatic card's button is left alone.
void CardView::showBingoBtnState() {
    if (_autoBingo) return;
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    auto button = art ? art->getChildByName("bingoBtn") : nullptr;
    if (!button) return;
    core::UIUtils::enableDisplay(button, _bingoBtnEnabled);
    if (_bingoBtnEnabled && !_bingoReady) core::UIUtils::addAdjustColorFilter(button, true);
}

bool CardView::isInWildMode() const {
    return _powerupData && _powerupData->type == PowerupTypes::BSTR_WILDD;
}

// Safe to repeat: with no booster held it does nothing, and an icon already off the card is not
// removed twice.
void CardView::cleanPastPowerup(core::nsViewSetter) {
    if (!_powerupData) return;
    _powerupData->type = 0;
    if (_powerupData->display && _powerupData->display->parent())
        _powerupData->display->parent()->removeChild(_powerupData->display);
    _powerupData.reset();
}

void CardView::placePowerup(core::nsViewSetter key, int type, const Value& data) {
    if (type == PowerupTypes::BSTR_WILDD) {
        // The earlier booster and its icon go first, so arming the wild twice leaves one icon.
        cleanPastPowerup(key);
        _powerupData = std::make_shared<PowerupData>();
        auto holder = std::make_shared<Sprite>();
        if (auto icon = PowerupEmbeddedAssets::getIcon(PowerupTypes::BSTR_WILDD)) holder->addChild(icon->create());
        holder->setScaleX(0.7);
        holder->setScaleY(0.7);
        holder->setX(UILayout::valueAt(UILayoutKeys::POW_APPLY, 7));
        holder->setY(UILayout::valueAt(UILayoutKeys::POW_APPLY, 8));
        // The icon lies over the cells, so it must not catch the taps meant for them.
        holder->setMouseEnabled(false);
        holder->setMouseChildren(false);
        addChild(holder);
        _powerupData->type = PowerupTypes::BSTR_WILDD;
        _powerupData->display = holder;
    } else {
        // A card-wide booster other than the wild leaves an armed wild in place.
        if (!isInWildMode()) _powerupData = std::make_shared<PowerupData>();
        if (type == PowerupTypes::BSTR_DFIVE) drawFive(data);
    }
    // Runs for each kind of booster, because placing one may be what completes an automatic card.
    doAutoBingoCheck();
}

// Shows the drawn numbers in the title, then drops a free cell on each one the card has. If 7, 22
// and 61 are drawn and only 22 is here, hits holds one cell; text that isn't a whole number is
// shown but matches none.
void CardView::drawFive(const Value& texts) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < texts.length(); ++i)
        values.push_back(texts.at(i).toString());
    setTitle(values, false);
    std::vector<std::shared_ptr<CellView>> hits;
    for (const auto& text : values) {
        auto n = numberOf(text);
        auto cell = n ? getCellByValue(*n) : nullptr;
        if (cell) hits.push_back(cell);
    }
    // With no title to animate there is nothing to wait for or reset, so the cells are placed at
    // once.
    if (!_titleAnim) {
        for (const auto& cell : hits)
            placeFreecellsForDraw5(cell, {});
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    core::UIUtils::playScriptAnim(_titleAnim, 0, platform::Callback([this, alive, hits] {
                                      auto flag = alive.lock();
                                      if (!flag || !*flag) return;
                                      if (hits.empty()) {
                                          // With no hits no cell will report back, so the title is
                                          // reset on a delay of its own.
                                          later(0.7, [this] { resetTitle(nsViewSetterKey()); });
                                          return;
                                      }
                                      // Set to the full count before the loop, because an already
                                      // daubed cell reports back at once. With three hits, one of
                                      // them daubed, it drops to 2 during the loop, and the last
                                      // of the other two resets the title.
                                      auto left = std::make_shared<int>(static_cast<int>(hits.size()));
                                      for (const auto& cell : hits) {
                                          placeFreecellsForDraw5(
                                              cell, platform::Callback([this, left] {
                                                  if (--*left == 0)
                                                      later(0.3, [this] { resetTitle(nsViewSetterKey()); });
                                              }));
                                      }
                                  }),
                                  false, "", 1);
}

void CardView::placeFreecellsForDraw5(const std::shared_ptr<CellView>& cell, const platform::Callback& callback) {
    // Even a cell that needs nothing has to call back, or the caller's count would never reach 0
    // and the title would stay.
    if (cell->daubState() == CellView::DAUB_TYPE_CALLED) {
        if (callback) callback.call();
        return;
    }
    auto iconClass = PowerupEmbeddedAssets::getIcon(PowerupTypes::BSTR_FCLL1);
    auto icon = iconClass ? iconClass->create() : std::make_shared<Sprite>();
    icon->setScaleX(1.1);
    icon->setScaleY(1.1);
    icon->setMouseEnabled(false);
    double width = icon->width(), height = icon->height();
    icon->setX(cell->x() + 0.52 * width);
    icon->setY(UILayout::valueAt(UILayoutKeys::POW_APPLY, 9));
    // Added to the card view itself rather than to the cells' container, at the layout's starting
    // height, from which the tween moves it to the cell.
    addChild(icon);
    Value vars = Value::object();
    vars.set("y", cell->y() + core::UIUtils::halvedAsInteger(height));
    std::weak_ptr<bool> alive = _alive;
    std::weak_ptr<CellView> weakCell = cell;
    vars.set("onComplete", Value::function(platform::Callback([this, alive, weakCell, icon, callback] {
                 auto flag = alive.lock();
                 auto target = weakCell.lock();
                 // The icon is taken off before the checks, so it doesn't linger when the view or
                 // the cell has gone.
                 if (icon->parent()) icon->parent()->removeChild(icon);
                 if (!flag || !*flag || !target) return;
                 target->playPlaceAnim(PowerupTypes::BSTR_FCLL1, callback);
                 auto at = getIndices(target->id());
                 // getIndices gives column then row, while the payload takes the row first, hence
                 // the swapped indexes. Both flags are false: the drop is neither wild nor lucky.
                 dispatchEvent(std::make_shared<BingoCardEvent>(
                     BingoCardEvent::DRAW_5_CELL_DAUB,
                     std::make_shared<VONumberDaub>(target->value(), target->id(), at ? (*at)[1] : 0, at ? (*at)[0] : 0,
                                                    false, false)));
             })));
    // The time grows with the column, so the cells land from left to right. With the default
    // layout x is 5.55, 57.95 and 110.35 for the first three columns, which gives 0, 0.2 and 0.4
    // seconds.
    double seconds = 0.2 * std::floor(cell->x() / 45);
    platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(icon), seconds, vars);
}

// Changes nothing itself: the tap goes out with the wild state of this moment, and the listener
// decides whether the cell is daubed.
void CardView::cellClickListener(CellView& cell) {
    auto at = getIndices(cell.id());
    dispatchEvent(std::make_shared<BingoCardEvent>(BingoCardEvent::CELL_DAUB,
                                                   std::make_shared<VONumberDaub>(cell.value(), cell.id(),
                                                                                  at ? (*at)[1] : 0, at ? (*at)[0] : 0,
                                                                                  isInWildMode(), cell.hasLuckyNum())));
}

void CardView::playXPAnim(int column, int row, int xp) {
    if (auto cell = getCellByIndex(column, row)) cell->playXPAnim(xp, !_flyingXPEnabled);
}

void CardView::daub(int column, int row, int state, bool usedWild) {
    auto cell = getCellByIndex(column, row);
    if (!cell) return;
    cell->daub(state);
    // The wild is spent at once, before its icon has faded, so a quick second tap can't use it
    // again.
    if (usedWild && isInWildMode()) {
        _powerupData->type = 0;
        auto icon = _powerupData->display;
        _powerupData.reset();
        if (icon) {
            // The callback holds the icon and not the view, so it needs no alive test.
            auto blink = std::make_shared<core::Tweener>(icon, platform::Callback([icon] {
                                                             if (icon->parent()) icon->parent()->removeChild(icon);
                                                         }));
            // Five steps of 0.1 seconds blink for half a second and end at alpha 0, so the removal
            // isn't seen.
            for (double alpha : {0.0, 1.0, 0.0, 1.0, 0.0}) {
                Value vars = Value::object();
                vars.set("alpha", alpha);
                blink->push(0.1, vars);
            }
            blink->start();
        }
    }
    // Only a called daub locks the cell; an uncalled one stays open to the tap that lifts it.
    if (state == CellView::DAUB_TYPE_CALLED) cell->setEnabled(false);
}

void CardView::doAutoBingoCheck() {
    if (!_autoBingo || _autoBingoCallMade) return;
    later(0.1, [this] {
        // Marks that come within the 0.1 seconds each schedule a check, so the flag is tested
        // again here and only the first that succeeds makes the call.
        if (_autoBingoCallMade || !checkForAutoBingo()) return;
        _autoBingoCallMade = true;
        callAutoBingo();
    });
}

void CardView::setCellEnable(int column, int row, bool enabled) {
    if (auto cell = getCellByIndex(column, row)) cell->setEnabled(enabled);
}

// Changes the cell's daub only; the model's marks are not touched.
void CardView::unDaub(int column, int row) {
    if (auto cell = getCellByIndex(column, row)) cell->daub(CellView::DAUB_TYPE_UNDAUBD);
}

void CardView::cleanUp() {
    core::Guard::reported([&] {
        *_alive = false;
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
        if (art && _bingoBtnListener) {
            if (auto button = art->getChildByName("bingoBtn")) button->removeEventListener(_bingoBtnListener);
        }
        _bingoBtnListener = 0;
        // Counts cells in the order init made them, to match each with its pair of listener ids.
        // It goes up even when no pair is left, so the two stay in step.
        std::size_t n = 0;
        for (const auto& column : _cells) {
            for (const auto& cell : column) {
                if (n < _cellListeners.size()) {
                    cell->removeEventListener(_cellListeners[n][0]);
                    cell->removeEventListener(_cellListeners[n][1]);
                }
                ++n;
                cell->cleanUp();
            }
        }
        _cellListeners.clear();
        _cells.clear();
    });
    // Stands outside the guarded body and comes last, once the cells have been cleaned up and let
    // go.
    BingoView::cleanUp();
}

}  // namespace bingo
