/*
 * Runs a rocket card from its marks. A mark reaches performAfterCellMark, which only paints it
 * during set-up, settles a booster's cell at once, queues it while _busy is set, or hands it to
 * handleMark. That places a rocket or has checkPossiblePaths choose between a flight and an
 * explosion, and release then takes up the queued marks. A flight updates the model and tells the
 * server before anything moves. Events leave through tell, which holds them until
 * mediatorListening; delayed steps and tween callbacks check _viewAlive, so they do nothing once
 * the view is cleaned up.
 */
#include "bingo/roomextensions/special/rm_14/SplRoom14CardView.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/player/collection/CollectionLevel.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14CardModel.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14CellView.h"
#include "bingo/utils/BingoUtils.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

BINGO_REGISTER_CLASS(bingo::SplRoom14CardView, "com.torvik.bingo.roomextensions.special.rm_14::SplRoom14CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = RocketRoomRules;

namespace {

constexpr double CELL_X = 57.2, CELL_Y = 96.7, CELL_STEP_X = 49.2, CELL_STEP_Y = 50.1;
constexpr double LAYER_X = 58.2, LAYER_Y = 96.8;
constexpr double ITEM_X = 154, ITEM_Y = 194;
constexpr const char* SOUND_BLOW_UP = "81";
constexpr const char* SOUND_PLACE = "82";
constexpr const char* SOUND_TAKE_OFF = "83";
// Highest item id a card may carry; init turns an id outside 0 to 5 into 0, which stands for no
// item.
constexpr int COLLECTION_ITEMS = 5;

Value vars(std::initializer_list<std::pair<const char*, double>> values) {
    Value out = Value::object();
    for (const auto& [key, value] : values)
        out.set(key, value);
    return out;
}

std::shared_ptr<DisplayObjectContainer> container(const DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(o);
}

}  // namespace

SplRoom14CardView::SplRoom14CardView() {
    _dynamicTitlePresent = false;
    // cellOrigin falls back on this list while _positions holds fewer than four values.
    const auto list = BingoUtils::getPosList(CELL_X, CELL_Y, CELL_STEP_X, CELL_STEP_Y);
    _cellPositions.assign(list.begin(), list.end());
}

// Delayed steps hold this flag weakly, so one that fires late finds it false or gone and leaves
// the dead view alone.
SplRoom14CardView::~SplRoom14CardView() {
    *_viewAlive = false;
}

void SplRoom14CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    _loadedClasses = roomModel ? roomModel->loadedClasses() : std::map<std::string, Value>{};
    _scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    // The star and flag art must exist before the base init below, because the marks replayed
    // there already dim stars and raise flags.
    _flagArt = container(newArt("flagCard"));
    _starArt = container(newArt("starCard"));
    for (int pos = 0; pos < R::CELLS; ++pos)
        showFlag(pos, false);
    auto card = std::dynamic_pointer_cast<SplRoom14CardModel>(cardModel);
    // The replayed marks ask the card model for boosters.
    _cardModel = card;
    // Marks replayed in here find _initialized still false, so they are painted without placing a
    // rocket or sending anything.
    SplRoomCardView::init(roomModel, pool, cardModel);
    core::Guard::reported([&] {
        // Throwing here skips the rest of the set-up and leaves _initialized false, so such a card
        // never starts a rocket from a mark and never claims bingo.
        if (!card) throw std::runtime_error("the card is no rocket card");
        if (_itemId < 0 || _itemId > COLLECTION_ITEMS) {
            log("ERROR - item_id is no item of the collection:", _itemId);
            _itemId = 0;
        }
        // The layers are inserted by the cells' index in this view, which only makes sense while
        // the cells are its direct child.
        if (_cellsContainer && _cellsContainer->parent() == static_cast<DisplayObjectContainer*>(this)) {
            _starLayer = std::make_shared<core::FlashSprite>();
            _itemLayer = std::make_shared<core::FlashSprite>();
            _flagLayer = std::make_shared<core::FlashSprite>();
            // Each goes just under the cells: star, item, flag from the bottom.
            for (const auto& layer : {_starLayer, _itemLayer, _flagLayer}) {
                layer->setMouseEnabled(false);
                layer->setMouseChildren(false);
                // Each insertion pushes the cells up by one. With the cells at index 3, the star
                // layer lands at 3, the item layer at 4, the flag layer at 5, and the cells end at
                // 6.
                addChildAt(layer, static_cast<std::size_t>(std::max(0, getChildIndex(_cellsContainer))));
            }
            for (const auto& [art, layer] : {std::pair{_starArt, _starLayer}, std::pair{_flagArt, _flagLayer}}) {
                if (!art) continue;
                art->setX(LAYER_X * _scale);
                art->setY(LAYER_Y * _scale);
                layer->addChild(art);
            }
        }
        if (auto* holder = _cellsContainer ? _cellsContainer->parent() : nullptr) {
            // A layer of their own keeps the cells one still picture while the rocket moves.
            _flightLayer = std::make_shared<core::FlashSprite>();
            _flightLayer->setMouseEnabled(false);
            _flightLayer->setMouseChildren(false);
            // With the cells' own matrix, cellOrigin's coordinates can be used on this layer
            // unchanged.
            _flightLayer->setMatrix(_cellsContainer->matrix());
            holder->addChildAt(_flightLayer, static_cast<std::size_t>(holder->getChildIndex(_cellsContainer) + 1));
        }
        if (_itemId > 0) after(WATERMARK_DELAY, [this] { addShadowCard(); });
        if (auto bg = std::dynamic_pointer_cast<MovieClip>(
                container(_background) ? container(_background)->getChildByName("bgMc") : nullptr)) {
            bg->gotoAndStop(_itemId > 0 ? 2 : 1);
            // It keeps that frame for the card's life.
            bg->setCacheAsBitmap(true);
        }
        // Must come before the restored rocket and the claim check: checkForBingo returns at once
        // without it, and from here on marks are played rather than painted.
        _initialized = true;
        const int saved = card->savedRocket();
        if (saved >= 0 && _active) {
            // A saved rocket is restored only on a marked cell, since in play a rocket stands only
            // where a mark was made.
            if (card->hasMarked(saved)) {
                firstValueID_ = saved;
                firstValueIndices_ = {saved / R::ROWS, saved % R::ROWS};
                placeRocket(saved);
                // The replayed mark put this star out and raised the flag. Under a standing rocket
                // it is the other way round, and blowUp relies on a lit star to fade.
                setStar(saved, 1);
                showFlag(saved, false);
            } else {
                log("the saved rocket stands on a cell never marked: no rocket");
            }
        }
        // A card joined again with all its cells marked claims once its mediator listens.
        checkForBingo();
    });
}

void SplRoom14CardView::mediatorListening() {
    // Raised before the queue is sent, or tell would put every event straight back into _pending.
    _listening = true;
    auto pending = std::move(_pending);
    _pending.clear();
    for (const auto& event : pending)
        tell(event);
    mediatorReady();
}

bool SplRoom14CardView::gone() const {
    return !*_viewAlive || isCleaned();
}

// Runs the step after the given seconds unless the view has been cleaned up or destroyed by then.
// Spent delays are dropped on each call so the list stays short; the others are kept for cleanUp
// to kill.
void SplRoom14CardView::after(double seconds, std::function<void()> step) {
    std::weak_ptr<bool> alive = _viewAlive;
    _delays.erase(std::remove_if(_delays.begin(), _delays.end(), [](const auto& d) { return !d || !d->active(); }),
                  _delays.end());
    _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(seconds, [alive, step = std::move(step)] {
        if (auto flag = alive.lock(); flag && *flag) step();
    }));
}

// Holds the tween so that cleanUp can stop it, drops those already cleaned, and starts it. The
// pointer must not be null, as the next call reads every stored tween.
void SplRoom14CardView::keep(const std::shared_ptr<core::Tweener>& tween) {
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->isCleaned(); }),
                  _tweens.end());
    _tweens.push_back(tween);
    tween->start();
}

void SplRoom14CardView::tell(const std::shared_ptr<core::GameEvent>& event) {
    // Before its mediator listens the card's words would be lost: they wait for it.
    if (!_listening) {
        _pending.push_back(event);
        return;
    }
    dispatchContextEvent(event);
}

void SplRoom14CardView::send(const std::string& code, const Value& params) {
    tell(std::make_shared<core::SFSSendCommandEvent>(code, params));
}

void SplRoom14CardView::sound(const char* id) {
    tell(std::make_shared<core::SoundPlayEvent>(id));
}

// Creates a new instance of the room's loaded art. A missing class is logged and gives null, so
// callers must check the result.
DisplayObjectPtr SplRoom14CardView::newArt(const char* key) const {
    auto it = _loadedClasses.find(key);
    auto cls = it != _loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
    if (!cls) {
        log("ERROR - no art", key);
        return nullptr;
    }
    return cls->create();
}

// Star clips are named "flag_0" and so on inside the star art; the real flags are the "D_Flag_"
// clips of the other art. Null when the art or the clip is missing.
DisplayObjectPtr SplRoom14CardView::star(int pos) const {
    return _starArt ? _starArt->getChildByName("flag_" + std::to_string(pos)) : nullptr;
}

DisplayObjectPtr SplRoom14CardView::flag(int pos) const {
    return _flagArt ? _flagArt->getChildByName("D_Flag_" + std::to_string(pos)) : nullptr;
}

double SplRoom14CardView::starAlpha(int pos) const {
    auto s = star(pos);
    return s ? s->alpha() : -1;
}

bool SplRoom14CardView::flagShown(int pos) const {
    auto f = flag(pos);
    return f && f->visible();
}

void SplRoom14CardView::setStar(int pos, double alpha) {
    if (auto s = star(pos)) s->setAlpha(alpha);
}

void SplRoom14CardView::showFlag(int pos, bool shown) {
    if (auto f = flag(pos)) f->setVisible(shown);
}

std::size_t SplRoom14CardView::explosionsShown() const {
    const auto layer = flightLayer();
    if (!layer) return 0;
    std::size_t n = 0;
    // Explosions are told from the rocket on the same layer by the name explodeAt gives them.
    for (std::size_t i = 0; i < layer->numChildren(); ++i)
        if (layer->getChildAt(i)->name() == "fireBlast") ++n;
    return n;
}

// Falls back on the cells' container when init made no layer of its own; the result can still be
// null if there are no cells either.
std::shared_ptr<DisplayObjectContainer> SplRoom14CardView::flightLayer() const {
    if (_flightLayer) return _flightLayer;
    return _cellsContainer;
}

std::shared_ptr<SplRoom14CellView> SplRoom14CardView::cell(int pos) const {
    return std::dynamic_pointer_cast<SplRoom14CellView>(getCellByPos(pos));
}

Point SplRoom14CardView::cellOrigin(int pos) const {
    // Where the base card put the cells.
    const auto& p = _positions.size() >= 4 ? _positions : _cellPositions;
    // Positions run down each column first. With four rows, cell 6 is column 1, row 2: one step
    // right and two steps down from the first cell.
    return {p[0] + p[2] * (pos / R::ROWS), p[1] + p[3] * (pos % R::ROWS)};
}

// Also false once the card model is gone, so the mark is then handled as an ordinary daub.
bool SplRoom14CardView::boosterCell(int pos) const {
    auto card = _cardModel.lock();
    return card && PowerupTypes::isFreeCell(card->getBoosterAt(pos));
}

void SplRoom14CardView::performAfterCellMark(int cellId) {
    SplRoomCardView::performAfterCellMark(cellId);
    if (!R::validCell(cellId)) return;
    // Replay of an earlier mark: the cell is shown as finished, with its star out and its flag up,
    // and no rocket is involved.
    if (!_initialized) {
        setStar(cellId, 0);
        showFlag(cellId, true);
        if (boosterCell(cellId))
            if (auto c = cell(cellId)) c->blast(true);
        return;
    }
    // A cell freed by a booster neither places nor launches a rocket, and it doesn't wait for
    // _busy. It may still be the last cell needed, hence the claim check.
    if (boosterCell(cellId)) {
        if (auto c = cell(cellId)) c->blast(true);
        setStar(cellId, 0);
        showFlag(cellId, true);
        checkForBingo();
        return;
    }
    if (!_active) return;
    // While a rocket is placed or moved the mark waits its turn.
    if (_busy) {
        _waiting.push_back(cellId);
        return;
    }
    handleMark(cellId);
}

void SplRoom14CardView::handleMark(int cellId) {
    // During a flight a mark is only a daub.
    if (isAnim_ || !_active || gone()) return;
    // Any position above TYPE_NO_PATH means a rocket is standing, cell 0 included; this mark is
    // then its target. Otherwise the mark places a new rocket.
    if (rocketReadyPos_ > R::TYPE_NO_PATH) {
        checkPossiblePaths(cellId);
        return;
    }
    firstValueID_ = cellId;
    firstValueIndices_ = {cellId / R::ROWS, cellId % R::ROWS};
    placeRocket(cellId);
}

void SplRoom14CardView::setBusy() {
    // The cells still take taps: a mark meanwhile waits its turn, one during a flight is a daub.
    _busy = true;
}

// Ends the wait and plays queued marks in the order they came, stopping as soon as one sets _busy
// or isAnim_. With 5 and 9 queued and no rocket, 5 places one and 9 stays queued until it has
// popped up, then becomes its target. On an inactive card handleMark does nothing, so the loop
// simply empties the queue.
void SplRoom14CardView::release() {
    _busy = false;
    while (!_busy && !isAnim_ && !_waiting.empty() && !gone()) {
        const int next = _waiting.front();
        _waiting.pop_front();
        handleMark(next);
    }
}

// Stands a rocket on the cell and keeps _busy set until its pop-up ends. The position is stored
// before any art is made, so play goes on even if the rocket can't be drawn.
void SplRoom14CardView::placeRocket(int pos) {
    setBusy();
    rocketReadyPos_ = pos;
    const bool ran = core::Guard::logged([&] {
        _rocket = std::dynamic_pointer_cast<MovieClip>(newArt("rocket"));
        auto mc = _rocket ? std::dynamic_pointer_cast<MovieClip>(_rocket->getChildByName("mc")) : nullptr;
        if (const auto layer = flightLayer(); _rocket && layer) {
            const Point at = cellOrigin(pos);
            _rocket->setX(at.x);
            _rocket->setY(at.y);
            _rocket->setMouseEnabled(false);
            _rocket->setMouseChildren(false);
            // It flies over the card every frame of a launch: one raster, not its many parts.
            _rocket->setCacheAsBitmap(true);
            layer->addChild(_rocket);
        }
        sound(SOUND_PLACE);
        Value params = Value::object();
        params.set("cid", _id);
        params.set("pos", pos);
        params.set("val", 0);
        // Saves the rocket's cell for this card; rocketRotation sends the same command with
        // TYPE_NO_PATH to clear it.
        send(core::SFSProConstants::AEVT_SAVE_FRDATA, params);
        checkForBingo();
        // Thrown only after the save and the claim check, so missing art costs just the picture.
        // The failed run then calls release below, because no tween will.
        if (!mc) throw std::runtime_error("no rocket art: the rocket is not shown");
        mc->gotoAndStop(1);
        mc->setScaleX(0);
        mc->setScaleY(0);
        mc->setAlpha(0.5);
        std::weak_ptr<bool> alive = _viewAlive;
        auto pop = std::make_shared<core::Tweener>(mc, platform::Callback([this, alive] {
                                                       if (auto f = alive.lock(); f && *f) release();
                                                   }));
        // Grows from nothing to 1.25 in 0.2 seconds, then settles at full size in 0.1, so marks
        // wait about 0.3 seconds in all.
        pop->push(POP_GROW, vars({{"scaleX", 1.25}, {"scaleY", 1.25}, {"alpha", 0.3}}));
        pop->push(POP_SETTLE, vars({{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}}));
        keep(pop);
    });
    if (!ran) release();
}

void SplRoom14CardView::checkPossiblePaths(int target) {
    secondValueID_ = target;
    secondValueIndices_ = {target / R::ROWS, target % R::ROWS};
    // An empty result means the mark is out of line with the rocket, so it is destroyed and
    // replaced on the marked cell.
    const auto flight = R::flight(rocketReadyPos_, target);
    if (!flight) {
        blowUp(target);
        return;
    }
    auto mc = _rocket ? std::dynamic_pointer_cast<MovieClip>(_rocket->getChildByName("mc")) : nullptr;
    if (auto fuse = mc ? std::dynamic_pointer_cast<MovieClip>(mc->getChildByName("mc_1")) : nullptr)
        fuse->gotoAndStop(1);
    rocketRotation(*flight);
}

// Does the flight's bookkeeping at once, then turns the rocket, flies it and lands it in chained
// callbacks. isAnim_ stays set from here until landing, so a mark made meanwhile starts nothing.
void SplRoom14CardView::rocketRotation(const R::Flight& flight) {
    isAnim_ = true;
    // Copied because the callbacks run long after the caller's flight object is gone.
    std::vector<int> walk = flight.walk;
    core::Guard::logged([&] {
        pathType_[0] = flight.pathType;
        auto card = _cardModel.lock();
        // Picks the cells on the way that are not marked yet. Without a card model every cell
        // counts as marked, so nothing is added or reported.
        const auto fresh = R::newlyMarked(flight, [&card](int pos) { return !card || card->hasMarked(pos); });
        for (int pos : fresh)
            if (auto model = card ? card->getCellByPos(pos) : nullptr)
                card->addMarkedNum(nsModelSetterKey(), pos, model->value());
        if (!fresh.empty()) {
            Value params = Value::object();
            params.set("cid", _id);
            // Still the cell the rocket starts from: takeOff clears rocketReadyPos_ only after the
            // turn.
            params.set("valid_pos", rocketReadyPos_);
            Value list = Value::array();
            for (int pos : fresh)
                list.push(pos);
            params.set("jsdbdPos", list);
            Value seq = Value::array();
            seq.push(flight.pathType);
            params.set("jsdbdSeq", seq);
            send(core::SFSProConstants::AEVT_DAUB_SPECL, params);
        }
        Value save = Value::object();
        save.set("cid", _id);
        // The card model reads this value as no rocket, and after a flight none is left standing.
        save.set("pos", R::TYPE_NO_PATH);
        save.set("val", 0);
        send(core::SFSProConstants::AEVT_SAVE_FRDATA, save);
    });
    // The last cell of the walk is where the rocket lands, so the walk must not be empty.
    const int target = walk.back();
    std::weak_ptr<bool> alive = _viewAlive;
    auto landed = [this, alive] {
        auto f = alive.lock();
        if (!f || !*f || isCleaned()) return;
        core::UIUtils::removeChild(_rocket);
        _rocket.reset();
        // Cleared before release, which would leave the queue untouched while isAnim_ is set.
        isAnim_ = false;
        release();
        checkForBingo();
    };
    auto mc = _rocket ? std::dynamic_pointer_cast<MovieClip>(_rocket->getChildByName("mc")) : nullptr;
    auto takeOff = [this, alive, walk, target, landed, mc] {
        auto f = alive.lock();
        if (!f || !*f || isCleaned()) return;
        // From here no rocket stands, so the first mark after landing places a new one.
        rocketReadyPos_ = R::TYPE_NO_PATH;
        if (mc) {
            if (auto glow = mc->getChildByName("glowMC")) glow->setVisible(false);
            mc->gotoAndStop(2);
        }
        sound(SOUND_TAKE_OFF);
        // Spreads the blasts evenly over 0.75 seconds. A walk of three cells blasts at 0.25, 0.5
        // and 0.75, all before the landing at 1 second, when checkForBingo looks at the cells.
        const double step = BLAST_SPAN / static_cast<double>(walk.size());
        for (std::size_t i = 0; i < walk.size(); ++i)
            after(step * static_cast<double>(i + 1), [this, pos = walk[i]] { blastCell(pos); });
        // Without rocket art a plain delay of the same length stands in for the tween, here and
        // for the turn below, so the cells are still blasted and the flight still ends.
        if (!_rocket) {
            after(FLIGHT_TIME, landed);
            return;
        }
        const Point to = cellOrigin(target);
        auto fly = std::make_shared<core::Tweener>(_rocket, platform::Callback(landed));
        fly->push(FLIGHT_TIME, vars({{"x", to.x}, {"y", to.y}}));
        keep(fly);
    };
    const bool ran = core::Guard::logged([&] {
        if (!mc) {
            after(TURN_TIME, takeOff);
            return;
        }
        auto turn = std::make_shared<core::Tweener>(mc, platform::Callback(takeOff));
        turn->push(TURN_TIME, vars({{"rotation", flight.angle}}));
        keep(turn);
    });
    // If the turn could not be started, neither takeOff nor landed can be counted on, so the
    // rocket and the flags are reset here; otherwise isAnim_ would block every later mark.
    if (!ran) {
        rocketReadyPos_ = R::TYPE_NO_PATH;
        core::UIUtils::removeChild(_rocket);
        _rocket.reset();
        isAnim_ = false;
        release();
    }
}

void SplRoom14CardView::blastCell(int pos) {
    if (auto c = cell(pos)) c->blast();
    // Only a fully lit star explodes, so a cell that was already marked and dimmed is not blown up
    // again when a rocket passes over it.
    if (starAlpha(pos) == 1) {
        explodeAt(pos);
        fadeStar(pos, {});
    }
    showFlag(pos, true);
}

void SplRoom14CardView::explodeAt(int pos) {
    // Keeps just the latest explosion. Several may burn at once during a flight, and the layer
    // holds the earlier ones.
    _fireBlast = std::dynamic_pointer_cast<MovieClip>(newArt("fireBlast"));
    const auto layer = flightLayer();
    if (!_fireBlast || !layer) return;
    const Point at = cellOrigin(pos);
    _fireBlast->setName("fireBlast");
    _fireBlast->setX(at.x);
    _fireBlast->setY(at.y);
    _fireBlast->setMouseEnabled(false);
    layer->addChild(_fireBlast);
    _fireBlast->gotoAndStop(1);
    core::UIUtils::playAnim(_fireBlast, 1, {}, true);
}

// Fades the star over half a second and then runs onDone, which may be empty. Without a star it
// runs at once, so a flag waiting on it still goes up.
void SplRoom14CardView::fadeStar(int pos, const std::function<void()>& onDone) {
    auto s = star(pos);
    if (!s) {
        if (onDone) onDone();
        return;
    }
    std::weak_ptr<bool> alive = _viewAlive;
    auto fade = std::make_shared<core::Tweener>(s, platform::Callback([alive, onDone] {
                                                    if (auto f = alive.lock(); f && *f && onDone) onDone();
                                                }));
    fade->push(STAR_FADE, vars({{"alpha", 0}}));
    keep(fade);
}

void SplRoom14CardView::blowUp(int target) {
    setBusy();
    // Copied because rocketReadyPos_ moves to the new cell before the fade ends; the flag must go
    // up on the old one.
    const int at = rocketReadyPos_;
    explodeAt(at);
    sound(SOUND_BLOW_UP);
    fadeStar(at, [this, at] { showFlag(at, true); });
    core::UIUtils::removeChild(_rocket);
    _rocket.reset();
    firstValueID_ = target;
    firstValueIndices_ = {target / R::ROWS, target % R::ROWS};
    rocketReadyPos_ = target;
    // _busy holds through this half second and the new rocket's pop-up, about 0.8 seconds
    // together.
    after(MOVE_DELAY, [this, target] {
        if (gone()) return;
        // The card may have been switched off during the delay; release then ends the wait, since
        // no rocket will.
        if (_active)
            placeRocket(target);
        else
            release();
    });
}

bool SplRoom14CardView::checkForAutoBingo() {
    for (int pos = 0; pos < R::CELLS; ++pos) {
        auto c = getCellByPos(pos);
        // A missing cell view counts as not daubed, so a half-built card can't claim.
        if (!c || c->daubState() != CellView::DAUB_TYPE_CALLED) return false;
    }
    return true;
}

// Called after each step that may finish the card: set-up, a booster's cell, a placed rocket and a
// landing. isBingo_ is never cleared here, so the claim is made once.
void SplRoom14CardView::checkForBingo() {
    core::Guard::logged([&] {
        if (isBingo_ || !_active || !_initialized || !checkForAutoBingo()) return;
        _autoBingoCallMade = true;
        isBingo_ = true;
        callAutoBingo();
    });
}

int SplRoom14CardView::collectionFrame() const {
    auto level = _roomCollection ? _roomCollection->currentLevel() : nullptr;
    // Each level has its own run of five frames: item 3 at level 2 gives 3 + 1 * 5 = 8. No level,
    // or one below 1, counts as level 1.
    return _itemId + (std::max(level ? level->level() : 1, 1) - 1) * 5;
}

void SplRoom14CardView::addShadowCard() {
    auto icon = std::dynamic_pointer_cast<MovieClip>(newArt("collItem"));
    if (!icon || !_itemLayer) return;
    icon->gotoAndStop(collectionFrame());
    icon->setX(ITEM_X * _scale);
    icon->setY(ITEM_Y * _scale);
    icon->setMouseEnabled(false);
    _watermark = icon;
    // An inactive card gets the faint item straight away, without the pop.
    if (!_active) {
        icon->setAlpha(0.3);
        _itemLayer->addChild(icon);
        return;
    }
    // Comes on top of the one-second wait in init, so on an active card the item pops up after
    // about two seconds.
    after(WATERMARK_DELAY, [this, icon] {
        if (gone()) return;
        // Shown above the cells while it pops; the callback then dims it and moves it to the layer
        // beneath them.
        addChild(icon);
        std::weak_ptr<bool> alive = _viewAlive;
        auto pop = std::make_shared<core::Tweener>(icon, platform::Callback([this, alive, icon] {
                                                       auto f = alive.lock();
                                                       if (!f || !*f || !_itemLayer) return;
                                                       icon->setAlpha(0.3);
                                                       _itemLayer->addChild(icon);
                                                   }));
        pop->push(0.2, vars({{"scaleX", 2}, {"scaleY", 2}, {"alpha", 0.3}}));
        pop->push(0.4, vars({{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}}));
        keep(pop);
    });
}

Value SplRoom14CardView::setBingoAnimPayload(const Value& payload) {
    Value out = SplRoomCardView::setBingoAnimPayload(payload);
    // Passes the frame rather than the plain id, because the win animation uses the number
    // directly as a frame; 0 makes it hide the item.
    out.set("itemId", _itemId > 0 ? collectionFrame() : 0);
    return out;
}

// Lowers the alive flag first, so a callback set off while delays and tweens are being stopped
// does nothing, then drops queued events, waiting marks and the card's own layers.
void SplRoom14CardView::cleanUp() {
    core::Guard::logged([&] {
        *_viewAlive = false;
        for (auto& delay : _delays)
            if (delay) delay->kill();
        _delays.clear();
        for (auto& tween : _tweens)
            tween->cleanUp();
        _tweens.clear();
        _pending.clear();
        _waiting.clear();
        core::UIUtils::removeChild(_rocket);
        _rocket.reset();
        _fireBlast.reset();
        for (auto* layer : {&_starLayer, &_itemLayer, &_flagLayer, &_flightLayer}) {
            if (*layer) core::UIUtils::cleanUpDisplay(*layer);
            layer->reset();
        }
        _starArt.reset();
        _flagArt.reset();
        _watermark.reset();
    });
    // Kept outside the guarded block so that the base class is cleaned up even when a step above
    // fails.
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
