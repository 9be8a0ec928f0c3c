/*
 * Runs a carousel of horses under the card and turns it to show what a daub won.
 * performAfterCellMark notes the newest mark as pending and switches the card off; the turn starts
 * there if the outcome is known, otherwise when outcomesKnown is called. startTurn picks the
 * number of steps, moveHorses slides the row, and turnEnded reorders the horses to match the
 * picture before checkForBingo claims a win. _pendingMark and _turning keep the card off between
 * daub and result, and _horses and _red must stay in step by index.
 */
#include "bingo/roomextensions/carnival/rm_12/SplRoom12CardView.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "bingo/roomextensions/carnival/rm_12/SplRoom12RoomModel.h"
#include "bingo/utils/BingoUtils.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "platform/art/ArtClass.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"
#include "rules/carnival/CarnivalRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom12CardView, "com.torvik.bingo.roomextensions.carnival.rm_12::SplRoom12CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Card layout, in units of the 1024 x 768 design. The carousel stands under the fifth row.
constexpr double kBoxX = 8.5, kBoxStep = 51.7, kBoxY = 292;
constexpr double kHorseX = 11.55, kHorseStep = 51.35, kHorseY = 273.5;
// The window ends at 8.95 + 257.35 = 266.3. Horse 4 starts at 216.95 and shows; horse 5 would
// start at 268.3 and stays hidden until a turn.
constexpr double kWindowX = 8.95, kWindowY = 289.95, kWindowW = 257.35, kWindowH = 54.1;
constexpr double kDesignX = -7, kDesignY = 274.25;
constexpr const char* kTurnSound = "77";
constexpr int kRunFrames = 30;

// Seeded once, on first use, and shared by all cards of this class.
std::mt19937& engine() {
    static std::mt19937 e{std::random_device{}()};
    return e;
}

int draw(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine());
}

}  // namespace

SplRoom12CardView::SplRoom12CardView() {
    _dynamicTitlePresent = false;
    const auto list = BingoUtils::getPosList(8.8, 48.65, 50.8, 46.5);
    _cellPositions.assign(list.begin(), list.end());
}

int SplRoom12CardView::exactSteps(int boxSlot, int firstRedSlot) {
    return CarnivalRules::exactSteps(boxSlot, firstRedSlot);
}

// Rounds in screen pixels, then converts back to the parent's units: x 10.3 at scale 2 is 20.6,
// rounds to 21 and returns 10.5. A zero scale would divide by zero, so x is then returned as it
// is.
double SplRoom12CardView::wholePixelOffset(double x, const DisplayObject& parent) {
    const double scale = parent.concatenatedMatrix().a;
    return scale != 0 ? std::round(x * scale) / scale : x;
}

// Needs _scale and the classes and scripts that init loads. Returns null if the class is missing
// or its art is not a container, so callers test the result.
std::shared_ptr<core::ScriptAnimator> SplRoom12CardView::makeHorse(bool red) const {
    const auto cls = (red ? _redClass : _whiteClass).native<platform::art::ArtClass>();
    auto art = cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
    if (!art) return nullptr;
    if (red) art->setName("redHorse");
    const Value& script = red ? _redScript : _whiteScript;
    auto horse = std::make_shared<core::ScriptAnimator>(art, script.get("script"), script.get("totalFrames").toInt(),
                                                        _scale, core::ScriptAnimator::DATA_FORMAT_2);
    horse->setMouseEnabled(false);
    horse->gotoAndStop(1);
    return horse;
}

void SplRoom12CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    _scale = BingoUtils::artScale();
    _room = roomModel;
    _cardModel = cardModel;
    CarnivalCardView::init(roomModel, pool, cardModel);
    if (!roomModel || !cardModel) return;
    const auto& loaded = roomModel->loadedClasses();
    auto loadedOf = [&](const char* key) {
        const auto it = loaded.find(key);
        return it == loaded.end() ? Value(nullptr) : it->second;
    };
    _redClass = loadedOf("redHorse");
    _whiteClass = loadedOf("whiteHorse");
    const Value scripts = roomModel->config().get("otherScripts");
    _redScript = scripts.get("red_Horse");
    _whiteScript = scripts.get("white_Horse");
    // The last two entries place the box and the red horse: [7, 2, 1] gives box 2 and horse 1
    // before clamping to the window. With one entry the box falls back to slot 0, and with none
    // both do.
    const Value data = cardModel->getData("bhid_set1");
    const std::size_t n = data.isArray() ? data.length() : 0;
    _redBoxPlacer = n >= 2 ? std::clamp(data.at(n - 2).toInt(), 0, CarnivalRules::WINDOW_SLOTS - 1) : 0;
    _redHorsePlacer = n >= 1 ? std::clamp(data.at(n - 1).toInt(), 0, CarnivalRules::WINDOW_SLOTS - 1) : 0;

    // Children are added from back to front: the box, the horses over it, and the card design last
    // so that it covers the row's edges.
    _redBox = roomModel->getLoadedAsset("redBox");
    if (_redBox) {
        _redBox->setX((kBoxX + kBoxStep * _redBoxPlacer) * _scale);
        _redBox->setY(kBoxY * _scale);
        _redBox->setMouseEnabled(false);
        addChild(_redBox);
    }
    _horseContainer = std::make_shared<core::FlashSprite>();
    _horseContainer->setMouseEnabled(false);
    _horseContainer->setMouseChildren(false);
    addChild(_horseContainer);
    for (int i = 0; i < TOTAL_HORSES; ++i) {
        // Two places can be red, CONST_ROT apart.
        const bool red = i == _redHorsePlacer || i - CONST_ROT == _redHorsePlacer;
        if (auto horse = makeHorse(red)) {
            // The horse and its colour are pushed together, and only if the art was made, so an
            // index means the same horse in both lists.
            _horses.push_back(horse);
            _red.push_back(red);
            _horseContainer->addChild(horse);
        }
    }
    _horseMask = std::make_shared<Shape>();
    _horseMask->graphics().beginFill(0x000000, 1);
    _horseMask->graphics().drawRect(kWindowX * _scale, kWindowY * _scale, kWindowW * _scale, kWindowH * _scale);
    _horseMask->graphics().endFill();
    addChild(_horseMask);
    _horseContainer->setMask(_horseMask);
    arrangeHorses();
    _cardDesign = roomModel->getLoadedAsset("cardDesign");
    if (_cardDesign) {
        _cardDesign->setX(kDesignX * _scale);
        _cardDesign->setY(kDesignY * _scale);
        _cardDesign->setMouseEnabled(false);
        addChild(_cardDesign);
    }
}

// Puts the row back at its resting place, with horse 0 at the window's left, and finds the first
// red horse from the left, which the next turn's step count starts from. The index stays 0 if no
// horse is red.
void SplRoom12CardView::arrangeHorses() {
    if (_horseContainer) _horseContainer->setX(0);
    _findRedHorseIndx = 0;
    bool found = false;
    for (std::size_t i = 0; i < _horses.size(); ++i) {
        _horses[i]->setX((kHorseX + kHorseStep * static_cast<double>(i)) * _scale);
        _horses[i]->setY(kHorseY * _scale);
        if (!found && _red[i]) {
            _findRedHorseIndx = static_cast<int>(i);
            found = true;
        }
    }
}

void SplRoom12CardView::performAfterCellMark(int cellId) {
    auto room = std::dynamic_pointer_cast<SplRoom12RoomModel>(_room.lock());
    if (room && room->nonPreDaub()) {
        // A free cell lands without its dauber: the mark shows like a daub.
        auto model = _cardModel.lock();
        const auto boosters = model ? model->booster() : std::vector<CardMarks::BoosterPair>{};
        if (std::any_of(boosters.begin(), boosters.end(), [cellId](const auto& b) { return b.first == cellId; }))
            if (auto cell = getCellByPos(cellId)) cell->daub(CellView::DAUB_TYPE_CALLED);
        // The newest mark's index: with three daubs recorded it is 2. It is set before
        // disableCard, which reads it to decide that the card goes off.
        _pendingMark = room->daubSqLength() - 1;
        disableCard(false);
        // The claim check after the last daub waits for the answer and the turn.
        setTimerBingo(ANSWER_WAIT_SECONDS + 5);
        // A negative outcome means no answer yet; the mark then stays pending for outcomesKnown to
        // pick up.
        if (room->outcomeOf(_pendingMark) >= 0) startTurn(_pendingMark);
    }
    CarnivalCardView::performAfterCellMark(cellId);
}

void SplRoom12CardView::outcomesKnown() {
    auto room = std::dynamic_pointer_cast<SplRoom12RoomModel>(_room.lock());
    // Ignores the call during a turn, with no mark waiting, or while that mark is still
    // unanswered.
    if (!room || _turning || _pendingMark < 0 || room->outcomeOf(_pendingMark) < 0) return;
    startTurn(_pendingMark);
}

void SplRoom12CardView::startTurn(int mark) {
    auto room = std::dynamic_pointer_cast<SplRoom12RoomModel>(_room.lock());
    if (!room) return;
    // Cleared so that a later answer cannot start the same turn twice; moveHorses sets _turning
    // before the card's state is next worked out, so the card stays off.
    _pendingMark = -1;
    _daubLength = mark;
    const bool win = room->outcomeOf(mark) == 1;
    const int exact = exactSteps(_redBoxPlacer, _findRedHorseIndx);
    _steps = CarnivalRules::turnSteps(win, exact, draw(1, 4));
    // Set before moveHorses, which uses timerBingo as the length of the slide.
    setTimerBingo(CarnivalRules::turnSeconds(_steps));
    moveHorses(_steps);
}

void SplRoom12CardView::horsesAnim(bool running) {
    for (auto& horse : _horses) {
        if (!running) {
            horse->gotoAndStop(1);
            continue;
        }
        const int frames = std::max(1, horse->totalFrames());
        // Starts each horse at a random frame so that they don't move in unison. The result stays
        // within 1 to frames: a draw of 12 with 10 frames gives (12 - 1) % 10 + 1 = 2.
        horse->gotoAndPlay(static_cast<unsigned>((std::max(1, draw(0, kRunFrames - 1)) - 1) % frames + 1));
    }
}

void SplRoom12CardView::disableCard(bool keepOff) {
    auto room = std::dynamic_pointer_cast<CarnivalRoomModel>(_room.lock());
    // The card is off during a turn or while a mark waits, even when keepOff is false; boosters
    // follow the same state.
    const bool off = keepOff || _turning || _pendingMark >= 0;
    setEnabled(!off);
    if (room) room->disableBooster(off);
}

void SplRoom12CardView::moveHorses(int steps) {
    _turning = true;
    disableCard(false);
    horsesAnim(true);
    // Copies fill the space left of the row, one per step, starting with the last horse. The first
    // copy stands at 11.55 - 51.35 = -39.8, outside the window, and slides in as the row moves
    // right.
    for (int j = 0; j < steps && !_horses.empty(); ++j) {
        const auto& source = _horses[static_cast<std::size_t>((TOTAL_HORSES - 1 - j) % TOTAL_HORSES)];
        const auto index = static_cast<std::size_t>((TOTAL_HORSES - 1 - j) % TOTAL_HORSES);
        if (auto clone = makeHorse(_red[index])) {
            clone->setX((kHorseX - kHorseStep * (j + 1)) * _scale);
            clone->setY(kHorseY * _scale);
            // The copy joins at its source's current frame, so horsesAnim must already have
            // started the sources.
            clone->gotoAndPlay(static_cast<unsigned>(std::max(1, source->currentFrame())));
            _horseContainer->addChild(clone);
            _clones.push_back(clone);
        }
    }
    dispatchContextEvent(std::make_shared<core::SoundPlayEvent>(kTurnSound));
    Value vars = Value::object();
    // An absolute target, which works because arrangeHorses left the container at 0; three steps
    // end at 154.05 * _scale.
    vars.set("x", kHorseStep * steps * _scale);
    // The tween callbacks hold a bare this, so each checks the token first and does nothing once
    // it is false or gone.
    std::weak_ptr<bool> alive = _viewAlive;
    vars.set("onUpdate", Value::function(platform::Callback([this, alive] {
                 if (auto live = alive.lock(); live && *live && _horseContainer)
                     _horseContainer->setX(wholePixelOffset(_horseContainer->x(), *this));
             })));
    vars.set("onComplete", Value::function(platform::Callback([this, alive] {
                 if (auto live = alive.lock(); live && *live) turnEnded();
             })));
    _turn = platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(_horseContainer),
                                                      timerBingo(), vars);
}

void SplRoom12CardView::turnEnded() {
    _turn.reset();
    horsesAnim(false);
    // Cleared before disableCard, which would otherwise keep the card off. The card still stays
    // off when the daubs are used up.
    _turning = false;
    auto room = std::dynamic_pointer_cast<CarnivalRoomModel>(_room.lock());
    disableCard(room && room->daubActualLength() >= room->maxDaubs());
    for (auto& clone : _clones)
        clone->cleanUp();
    _clones.clear();
    const int turn = _steps % TOTAL_HORSES;
    // Each pass moves the last horse to the front, colour included: A B C D E after two steps
    // becomes D E A B C. arrangeHorses then resets the container, and the real horses stand where
    // the copies stopped, so no jump shows.
    for (int k = 0; k < turn && !_horses.empty(); ++k) {
        std::rotate(_horses.rbegin(), _horses.rbegin() + 1, _horses.rend());
        std::rotate(_red.rbegin(), _red.rbegin() + 1, _red.rend());
    }
    arrangeHorses();
    checkForBingo();
}

void SplRoom12CardView::checkForBingo() {
    auto room = std::dynamic_pointer_cast<SplRoom12RoomModel>(_room.lock());
    // Claims only for the mark just turned, only on outcome 1, and once per card; the flag is set
    // before the call.
    if (!room || _autoBingoCallMade || room->outcomeOf(_daubLength) != 1) return;
    _autoBingoCallMade = true;
    _checkCarnivalBingo = true;
    callAutoBingo();
}

void SplRoom12CardView::cleanUp() {
    *_viewAlive = false;
    // The tween is stopped before the horses it moves are cleaned up, and the base class goes
    // last.
    if (_turn) _turn->kill();
    _turn.reset();
    core::Guard::logged([&] {
        for (auto& horse : _horses)
            horse->cleanUp();
        for (auto& clone : _clones)
            clone->cleanUp();
    });
    _horses.clear();
    _clones.clear();
    CarnivalCardView::cleanUp();
}

}  // namespace bingo
