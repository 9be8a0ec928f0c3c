/*
 * Plays the card's marks through one queue: serving a mark may light a string or open the centre
 * gift, and reaching the target makes the automatic call. The mark that led to the call stays at
 * the front, flagged as served, until the card may play on. init builds the art, then sends a
 * rejoined card's marks through the same queue. The counters, the queue and its flags are shared
 * by these steps, so each mark must be served exactly once.
 */
#include "bingo/roomextensions/special/rm_22/SplRoom22CardView.h"

#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/generic/SplRoomTargets.h"
#include "bingo/roomextensions/special/rm_22/SplRoom22BingoAnim.h"
#include "bingo/roomextensions/special/rm_22/SplRoom22CardModel.h"
#include "bingo/roomextensions/special/rm_22/SplRoom22CellView.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/LightsRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom22CardView, "com.torvik.bingo.roomextensions.special.rm_22::SplRoom22CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = LightsRoomRules;

namespace {

constexpr double CELL_X = 2.25, CELL_Y = 43.6, CELL_STEP_X = 53.1, CELL_STEP_Y = 51.95;

// A null container, a missing child and a child of another type all give null, so callers need a
// single test.
template <typename T>
std::shared_ptr<T> part(const std::shared_ptr<DisplayObjectContainer>& in, const std::string& name) {
    return in ? std::dynamic_pointer_cast<T>(in->getChildByName(name)) : nullptr;
}

Value pulseStep(double scale, double alpha) {
    Value vars = Value::object();
    vars.set("scaleX", scale);
    vars.set("scaleY", scale);
    vars.set("alpha", alpha);
    return vars;
}

}  // namespace

SplRoom22CardView::SplRoom22CardView() {
    _dynamicTitlePresent = false;
    const auto list = BingoUtils::getPosList(CELL_X, CELL_Y, CELL_STEP_X, CELL_STEP_Y);
    _cellPositions.assign(list.begin(), list.end());
}

// The pulse's callback looks at this flag before it touches the view.
SplRoom22CardView::~SplRoom22CardView() {
    *_viewAlive = false;
}

// A key without art is logged and gives null; the callers then go on without that piece.
DisplayObjectPtr SplRoom22CardView::newArt(const std::string& key) const {
    auto it = _loadedClasses.find(key);
    auto cls = it != _loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
    if (!cls) log("ERROR - no art", key);
    return cls ? cls->create() : nullptr;
}

void SplRoom22CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    _loadedClasses = roomModel ? roomModel->loadedClasses() : std::map<std::string, Value>{};
    _room = roomModel;
    _scale = static_cast<int>(std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE)));
    _cardModel = std::dynamic_pointer_cast<SplRoom22CardModel>(cardModel);
    _lights = std::dynamic_pointer_cast<DisplayObjectContainer>(newArt("lights"));
    _cardGift = newArt("gift");
    _target = roomModel ? SplRoomTargets::intTarget(*roomModel, R::TARGET_KEY, 0) : 0;
    // Below 1 every mark would reach it: a room without one makes no claim.
    if (_target < 1) log("ERROR - the room's settings give no", R::TARGET_KEY);
    // Puts the bulbs on their first frame, the unlit one; lighting a string moves its bulbs to
    // frame 2.
    for (int color = R::COLOR_BLUE; color <= R::COLOR_YELLOW; ++color)
        for (int n = 1; n <= R::BULBS_PER_STRING; ++n)
            if (auto bulb = part<MovieClip>(_lights, R::colorName(color) + "_" + std::to_string(n)))
                bulb->gotoAndStop(1);
    // The record's marks arrive during the base set-up in cell order; they are played below in
    // the order they were made.
    SplRoomCardView::init(roomModel, pool, cardModel);
    // Added after the base set-up, the lights lie above what it added, so their touch is off to
    // let taps reach the cells.
    if (_lights) {
        _lights->setMouseEnabled(false);
        _lights->setMouseChildren(false);
        addChild(_lights);
    }
    updateCounter();
    auto centre = getCellByPos(CENTRE);
    // The centre's position is relative to the cells container but the gift is added to the card,
    // so the container's offset is added.
    if (_cardGift && centre && _cellsContainer) {
        _cardGift->setX(_cellsContainer->x() + centre->x());
        _cardGift->setY(_cellsContainer->y() + centre->y());
        if (auto mc = part<DisplayObject>(std::dynamic_pointer_cast<DisplayObjectContainer>(_cardGift), "mc"))
            mc->setAlpha(0.45);
        _cardGift->setVisible(false);
        _cardGift->setMouseEnabled(false);
        if (auto gift = std::dynamic_pointer_cast<DisplayObjectContainer>(_cardGift)) gift->setMouseChildren(false);
        addChild(_cardGift);
    }
    // This is a second instance of the gift art: a display object has one parent, and the first
    // already belongs to the card.
    if (auto cell = lightCell(CENTRE)) cell->addGift(newArt("gift"));
    _initDone = true;
    if (cardModel)
        for (int id : SplRoomCardData::rejoinedMarks(*cardModel, R::CELLS))
            _queue.push_back(id);
    // The flag covers this call only, so marks that still wait afterwards are animated when they
    // are served later.
    _replaying = true;
    serveQueue();
    _replaying = false;
    setInput(_queue.empty() && _active);
    // A win animation that exists by now may have been built before the replay set the item id, so
    // it is told again.
    if (auto win = std::dynamic_pointer_cast<SplRoom22BingoAnim>(_winAnim)) win->update(_itemId);
}

std::shared_ptr<SplRoom22CellView> SplRoom22CardView::lightCell(int cellId) const {
    return std::dynamic_pointer_cast<SplRoom22CellView>(getCellByPos(cellId));
}

// A room model that is gone counts as no active game.
bool SplRoom22CardView::inActiveGame() const {
    auto room = _room.lock();
    return room && room->userIsInActiveGame();
}

void SplRoom22CardView::setInput(bool on) {
    if (_cellsContainer) _cellsContainer->setMouseChildren(on);
}

int SplRoom22CardView::bulbFrame(const std::string& name) const {
    auto bulb = part<MovieClip>(_lights, name);
    return bulb ? bulb->currentFrame() : 0;
}

std::string SplRoom22CardView::counterText() const {
    auto field = part<TextField>(std::dynamic_pointer_cast<DisplayObjectContainer>(_background), "counterTxt");
    return field ? field->text() : std::string();
}

void SplRoom22CardView::updateCounter() {
    auto field = part<TextField>(std::dynamic_pointer_cast<DisplayObjectContainer>(_background), "counterTxt");
    if (field) field->setText(std::to_string(_litStrings) + "/" + std::to_string(_target));
}

// Before init is done a mark is only shown and passed to the base class. Queueing it here as well
// would serve it twice, since init queues the record's marks itself.
void SplRoom22CardView::performAfterCellMark(int cellId) {
    if (auto cell = lightCell(cellId)) cell->showMarked();
    if (!_initDone) {
        SplRoomCardView::performAfterCellMark(cellId);
        return;
    }
    setInput(false);
    _queue.push_back(cellId);
    // A size of 1 means that no earlier mark is waiting. Otherwise this one stays behind the front
    // mark, and outside an active game it is queued without being served.
    if (_queue.size() == 1 && !_autoBingoCallMade && inActiveGame()) serveQueue();
    SplRoomCardView::performAfterCellMark(cellId);
}

// Serves marks until the queue is empty or the card must wait. Take a target of 2 and marks on
// blue, blue, pink and yellow cells: the first lights blue, the second lights nothing, the third
// makes 2 and the card calls. The pink mark then stays at the front as served, and the yellow one
// waits unserved behind it.
void SplRoom22CardView::serveQueue() {
    while (!_queue.empty()) {
        if (!_frontServed) {
            daubFlow(_queue.front(), !_replaying);
            _frontServed = true;
            checkForBingo();
        }
        // A joined card plays its marks as live play would have: up to its call, or to the
        // strings reaching the target on a card that has won already.
        const bool reached = _litStrings >= _target;
        // Leaving before the pop keeps the served mark at the front, and _frontServed stops it
        // from being counted again when the loop is next entered.
        if (_autoBingoCallMade || (_replaying ? reached : !inActiveGame())) return;
        _queue.pop_front();
        _frontServed = false;
    }
    setInput(true);
}

void SplRoom22CardView::daubFlow(int cellId, bool animate) {
    auto card = _cardModel.lock();
    const int color = card ? card->colorAt(cellId) : R::NO_COLOR;
    // R::lights is tested first, so a colour it turns down never indexes the counters. The counter
    // rises with every further mark of the colour, but only the first is within the limit of 1.
    if (R::lights(color) && ++_colorCounters[static_cast<std::size_t>(color)] <= LIGHTS_PER_COLOR) {
        ++_litStrings;
        updateCounter();
        for (int n = 1; n <= R::BULBS_PER_STRING; ++n)
            if (auto bulb = part<MovieClip>(_lights, R::colorName(color) + "_" + std::to_string(n)))
                bulb->gotoAndStop(2);
    }
    if (cellId == CENTRE && !_giftOpened) openGift(animate);
}

// The item id is set before any art is tested, so the win shows the gift even when the marks are
// replayed or the card's own gift art is missing.
void SplRoom22CardView::openGift(bool animate) {
    _giftOpened = true;
    _itemId = 1;
    if (auto cell = lightCell(CENTRE)) cell->cleanGift();
    auto gift = std::dynamic_pointer_cast<DisplayObjectContainer>(_cardGift);
    auto mc = gift ? gift->getChildByName("mc") : nullptr;
    if (!animate || !mc) {
        removeCardGift();
        return;
    }
    gift->setVisible(true);
    gift->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * _scale, 20 * _scale, 2.5)});
    // The callback holds the flag weakly and tests it before using this, as the view may be
    // cleaned up while the pulse runs.
    std::weak_ptr<bool> alive = _viewAlive;
    _pulse = std::make_shared<core::Tweener>(mc, platform::Callback([this, alive] {
                                                 auto flag = alive.lock();
                                                 if (!flag || !*flag) return;
                                                 removeCardGift();
                                             }));
    // The steps add up to 3 x (0.2 + 0.2) + 0.15 = 1.35 of tween time.
    for (int k = 0; k < PULSES; ++k) {
        _pulse->push(PULSE_TIME, pulseStep(1, 0.9));
        _pulse->push(PULSE_TIME, pulseStep(1.2, 1));
    }
    _pulse->push(FADE_TIME, pulseStep(0.3, 0.2));
    _pulse->start();
}

// Reached from the pulse's end, from an opening without animation and from cleanUp; the reset
// makes a second call do nothing.
void SplRoom22CardView::removeCardGift() {
    if (!_cardGift) return;
    _cardGift->setFilters({});
    core::UIUtils::removeChild(_cardGift);
    _cardGift.reset();
}

void SplRoom22CardView::checkForBingo() {
    if (!_initDone || _autoBingoCallMade || !_active || !inActiveGame()) return;
    if (_target < 1 || _litStrings < _target) return;
    // Raised before the call goes out, so whatever runs inside callAutoBingo already sees it as
    // made.
    _autoBingoCallMade = true;
    setInput(false);
    callAutoBingo();
}

void SplRoom22CardView::autoBingoCallReopened(bool refused) {
    // A call that went unanswered is made again; after a refused one the card plays on from the
    // marks after the one that called (already served), and its next mark may call again.
    if (!refused) {
        checkForBingo();
        if (_autoBingoCallMade) return;
    }
    // Only a served front is dropped; one not yet served must stay, or its light would be lost. In
    // the example of target 2, the pink mark goes and the yellow one is served next.
    if (_frontServed && !_queue.empty()) {
        _queue.pop_front();
        _frontServed = false;
    }
    if (!_active || !inActiveGame()) return;
    serveQueue();
}

// Adds the item id that the win animation reads when it is built; the other entries pass through.
Value SplRoom22CardView::setBingoAnimPayload(const Value& payload) {
    Value out = payload;
    out.set("itemId", _itemId > 0 ? _itemId : 0);
    return out;
}

void SplRoom22CardView::cleanUp() {
    core::Guard::logged([&] {
        *_viewAlive = false;
        // The flag above is already false here, so a callback fired while the pulse is stopped
        // leaves the view alone.
        if (_pulse) _pulse->cleanUp();
        _pulse.reset();
        removeCardGift();
        if (_lights) core::UIUtils::removeChild(_lights);
        _lights.reset();
        _queue.clear();
    });
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
