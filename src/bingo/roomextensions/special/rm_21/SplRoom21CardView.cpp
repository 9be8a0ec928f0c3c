/*
 * Draws a nut below each column and plays the card's marks against the nut rules. init settles
 * kinds, stages and target before the base builds the card, then adds the art and replays the
 * marks of a rejoined card. A live mark goes from performAfterCellMark into _daubFlow, then
 * through pushDaubFlow, landed and stepEnded, whose done lets the queue take the next. _play holds
 * the state of the rules, while _shownCollected counts the nuts the player has seen taken and
 * decides the bingo call.
 */
#include "bingo/roomextensions/special/rm_21/SplRoom21CardView.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/generic/SplRoomTargets.h"
#include "bingo/roomextensions/special/rm_21/SplRoom21BingoAnim.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom21CardView, "com.torvik.bingo.roomextensions.special.rm_21::SplRoom21CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = NutRoomRules;

namespace {

constexpr double CELL_X = 13.25, CELL_Y = 53.15, CELL_STEP = 52.75;
constexpr double NUT_Y = 272.2, SQUIRREL_Y = 296.8;
// Kinds count from 1, so the lookup takes one off: kind 3 reads entry 2, "hazelnut".
constexpr const char* KIND_KEYS[] = {"acorn", "almond", "hazelnut", "macademia", "walnut"};

std::string stageLabel(int stage) {
    return "cardNut_" + std::to_string(stage);
}

}  // namespace

// Entries 0 and 1 of the list are used as the first cell's x and y, 2 and 3 as the steps across
// and down; pushDaubFlow relies on that order.
SplRoom21CardView::SplRoom21CardView() {
    _dynamicTitlePresent = false;
    const auto list = BingoUtils::getPosList(CELL_X, CELL_Y, CELL_STEP, CELL_STEP);
    _cellPositions.assign(list.begin(), list.end());
}

SplRoom21CardView::~SplRoom21CardView() {
    *_viewAlive = false;
}

// Gives null when the key is unknown or holds no art class, so callers have to test the result.
DisplayObjectPtr SplRoom21CardView::newArt(const std::string& key) const {
    const auto it = _loadedClasses.find(key);
    auto cls = it != _loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
    return cls ? cls->create() : nullptr;
}

// Column 2 at scale 1 lies at 13.25 + 2 * 52.75 = 118.75. Nuts, squirrel and the star's target
// share this, which keeps them lined up.
double SplRoom21CardView::nutX(int column) const {
    return (CELL_X + column * CELL_STEP) * _scale;
}

void SplRoom21CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    _loadedClasses = roomModel ? roomModel->loadedClasses() : std::map<std::string, Value>{};
    _room = roomModel;
    _scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    _daubFlow = std::make_unique<SplRoomMarkQueue>(
        [this](int cellId, const SplRoomMarkQueue::Done& done) { pushDaubFlow(cellId, done); },
        [this] { return stopped(); });
    // The nuts of the first five entries of the hidden sets, checked before use.
    if (cardModel) {
        const auto set1 =
            SplRoomCardData::hiddenSet(*cardModel, "bhid_set1", R::CELLS, 0, R::KINDS, "SplRoom21CardView");
        // The upper limit is one below cracked, so no nut starts the game already collected.
        const auto set2 =
            SplRoomCardData::hiddenSet(*cardModel, "bhid_set2", R::CELLS, 0, R::CRACKED - 1, "SplRoom21CardView");
        if (set1 && set2) {
            _kinds.assign(set1->begin(), set1->begin() + R::COLUMNS);
            const std::vector<int> stages(set2->begin(), set2->begin() + R::COLUMNS);
            _special = R::validNuts(_kinds, stages);
            if (_special) _play = R::start(stages);
        }
        if (!_special) log("ERROR - the card's hidden sets give no nuts: a plain card");
    }
    if (!_special) {
        _kinds.clear();
        // A plain card still gets a stage of 0 for each column.
        _play = R::start(std::vector<int>(R::COLUMNS, 0));
    }
    if (roomModel) {
        _target = R::target(SplRoomTargets::read(*roomModel));
        if (_target < 1) log("ERROR - the room's settings give no req_nut: the card calls no bingo by itself");
    }
    // The base runs while _initDone is false, so marks made during its build are not queued.
    SplRoomCardView::init(roomModel, pool, cardModel);
    const bool ran = core::Guard::reported([&] {
        if (_special && _active) {
            const double nutScale = _scale == 1 ? 0.75 : 0.8;
            for (int k = 0; k < R::COLUMNS; ++k) {
                auto nut =
                    std::dynamic_pointer_cast<MovieClip>(newArt(KIND_KEYS[_kinds[static_cast<std::size_t>(k)] - 1]));
                if (nut) {
                    nut->setX(nutX(k));
                    nut->setY(NUT_Y * _scale);
                    nut->setScaleX(nutScale);
                    nut->setScaleY(nutScale);
                    nut->setMouseEnabled(false);
                    nut->setMouseChildren(false);
                    addChild(nut);
                } else {
                    log("ERROR - no art", KIND_KEYS[_kinds[static_cast<std::size_t>(k)] - 1]);
                }
                // Pushed even when null, so that index and column stay the same.
                _nuts.push_back(nut);
                showStage(k);
            }
            _squirrel = newArt("squirrel");
            if (_squirrel) {
                _squirrel->setX(nutX(0));
                _squirrel->setY(SQUIRREL_Y * _scale);
                _squirrel->setMouseEnabled(false);
                addChild(_squirrel);
            }
        }
        const auto marks =
            cardModel && _special ? SplRoomCardData::rejoinedMarks(*cardModel, R::CELLS) : std::vector<int>{};
        if (!marks.empty()) replay(marks);
        updateCounter();
        if (_active) {
            _label = newArt("bingoText");
            if (_label) {
                _label->setMouseEnabled(false);
                if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(_label))
                    container->setMouseChildren(false);
                addChild(_label);
            }
        }
        // Raised before the check below, since checkForBingo returns at once while it is false.
        _initDone = true;
        // A card joined again whose marks reached the target claims once its mediator listens.
        if (_play.reached) checkForBingo();
    });
    // Raised after a failure too; otherwise stopped() would hold back every later mark.
    if (!ran) _initDone = true;
}

// Plays the old marks from the stages init set. It may run only once: _play then holds the
// resulting stages, and a second run would crack the nuts further from there.
void SplRoom21CardView::replay(const std::vector<int>& marks) {
    const auto stages = _play.stages;
    _play = R::play(_kinds, stages, marks, _target);
    if (!_active) {
        // A finished card keeps its kinds for the win, and shows no nuts.
        if (auto anim = std::dynamic_pointer_cast<SplRoom21BingoAnim>(_winAnim)) anim->update(_play.kinds);
        return;
    }
    // Nothing is animated here, so the shown count takes the rules' count directly; live play
    // raises it one by one in landed.
    _shownCollected = _play.collected;
    for (int k = 0; k < R::COLUMNS; ++k)
        showStage(k);
    if (_squirrel && _play.lastColumn >= 0) _squirrel->setX(nutX(_play.lastColumn));
}

void SplRoom21CardView::showStage(int column) {
    const auto c = static_cast<std::size_t>(column);
    if (c >= _nuts.size() || !_nuts[c]) return;
    _nuts[c]->gotoAndStop(stageLabel(_play.stages[c]));
    _nuts[c]->setVisible(!_play.taken[c]);
}

// A negative column becomes a huge unsigned index, so the one size test covers both ends and gives
// 0.
int SplRoom21CardView::stage(int column) const {
    const auto c = static_cast<std::size_t>(column);
    return c < _play.stages.size() ? _play.stages[c] : 0;
}

bool SplRoom21CardView::nutShown(int column) const {
    const auto c = static_cast<std::size_t>(column);
    return c < _nuts.size() && _nuts[c] && _nuts[c]->parent() && _nuts[c]->visible();
}

std::string SplRoom21CardView::nutLabel(int column) const {
    const auto c = static_cast<std::size_t>(column);
    return c < _nuts.size() && _nuts[c] ? _nuts[c]->currentFrameLabel() : std::string();
}

// Divides the scale out again, so column 0 reads 13.25 at whatever scale.
double SplRoom21CardView::squirrelX() const {
    return _squirrel && _scale != 0 ? _squirrel->x() / _scale : 0;
}

bool SplRoom21CardView::squirrelShown() const {
    return _squirrel && _squirrel->parent();
}

std::string SplRoom21CardView::counterText() const {
    auto bg = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    auto field = bg ? std::dynamic_pointer_cast<TextField>(bg->getChildByName("counterTxt")) : nullptr;
    return field ? field->text() : std::string();
}

// Two nuts of five read "2/5"; a target still at -1 is shown as 0.
void SplRoom21CardView::updateCounter() {
    auto bg = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    auto field = bg ? std::dynamic_pointer_cast<TextField>(bg->getChildByName("counterTxt")) : nullptr;
    if (field) field->setText(std::to_string(_shownCollected) + "/" + std::to_string(std::max(0, _target)));
}

bool SplRoom21CardView::inActiveGame() const {
    auto room = _room.lock();
    return room && room->userIsInActiveGame();
}

// Turns true once the bingo call is made, which keeps new marks out of the queue and stops
// stepEnded from asking for the next.
bool SplRoom21CardView::stopped() const {
    return !*_viewAlive || isCleaned() || !_initDone || !_special || _autoBingoCallMade || !_active || !inActiveGame();
}

// Drops finished tweens first, so the list does not grow with each mark.
void SplRoom21CardView::keep(const platform::tween::TweenPtr& tween) {
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t || !t->active(); }),
                  _tweens.end());
    if (tween) _tweens.push_back(tween);
}

// After cleanUp the queue is null, but _viewAlive is false by then, so stopped() keeps the push
// from being reached.
void SplRoom21CardView::performAfterCellMark(int cellId) {
    // The dauber shows on every marked cell, free-celled ones too.
    if (auto cell = getCellByPos(cellId); cell && cell->daubState() != CellView::DAUB_TYPE_CALLED)
        cell->daub(CellView::DAUB_TYPE_CALLED);
    // Marks of the build enter no queue: the replay stands for them.
    if (_initDone && !stopped()) _daubFlow->push(cellId);
    SplRoomCardView::performAfterCellMark(cellId);
}

// Plays one mark. The step travels with the callbacks, so the landing shows this mark's own
// outcome. A negative column means no nut is concerned and the step ends at once; without star art
// it lands at once.
void SplRoom21CardView::pushDaubFlow(int cellId, const SplRoomMarkQueue::Done& done) {
    const auto step = R::mark(_play, _kinds, cellId);
    if (step.column < 0) {
        stepEnded(done);
        return;
    }
    const auto indices = getIndices(cellId);
    auto star = newArt("star");
    if (!star || !indices) {
        landed(step, done);
        return;
    }
    // Aims at the cell's centre: with a step of 52.75, index 2 gives 2.5 * 52.75 = 131.875 from
    // the first cell's edge.
    star->setX(_cellPositions[0] + ((*indices)[0] + 0.5) * _cellPositions[2]);
    star->setY(_cellPositions[1] + ((*indices)[1] + 0.5) * _cellPositions[3]);
    star->setMouseEnabled(false);
    addChild(star);
    _star = star;
    // The callback holds a bare this, so it tests the weak flag before touching a member; the view
    // may be gone when the tween ends.
    std::weak_ptr<bool> alive = _viewAlive;
    Value vars = Value::object();
    vars.set("x", nutX(step.column) + _cellPositions[2] / 2);
    vars.set("y", NUT_Y * _scale + _cellPositions[3] / 2);
    vars.set("onComplete", Value::function([this, alive, step, done] {
                 auto flag = alive.lock();
                 if (!flag || !*flag || isCleaned()) return;
                 core::UIUtils::removeChild(_star);
                 _star.reset();
                 landed(step, done);
             }));
    keep(platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(star), STAR_TIME, vars));
}

void SplRoom21CardView::landed(const NutRoomRules::Step& step, const SplRoomMarkQueue::Done& done) {
    const auto c = static_cast<std::size_t>(step.column);
    if (c < _nuts.size() && _nuts[c]) _nuts[c]->gotoAndStop(stageLabel(step.stage));
    if (!step.collects) {
        stepEnded(done);
        return;
    }
    std::weak_ptr<bool> alive = _viewAlive;
    // Runs when the squirrel arrives, or at once without its art. The count rises here and not at
    // the crack, so the bingo call waits until the nut is seen taken.
    auto arrived = [this, alive, c, done] {
        auto flag = alive.lock();
        if (!flag || !*flag || isCleaned()) return;
        if (c < _nuts.size() && _nuts[c]) _nuts[c]->setVisible(false);
        ++_shownCollected;
        updateCounter();
        stepEnded(done);
    };
    if (!_squirrel) {
        arrived();
        return;
    }
    Value vars = Value::object();
    vars.set("x", nutX(step.column));
    vars.set("onComplete", Value::function(arrived));
    keep(platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(_squirrel), SQUIRREL_TIME,
                                                   vars));
}

// The check comes first: if it calls bingo, stopped() turns true and done is withheld, so no
// further mark is asked for.
void SplRoom21CardView::stepEnded(const SplRoomMarkQueue::Done& done) {
    checkForBingo();
    if (!stopped()) done();
}

// With a target of 3, the third nut taken makes the call. A target below 1 is refused, as a count
// of 0 would already meet it.
void SplRoom21CardView::checkForBingo() {
    if (_autoBingoCallMade || !_active || !_initDone || !_special || !inActiveGame() || _target < 1 ||
        _shownCollected < _target)
        return;
    // Set before the call, so a check that comes in while callAutoBingo runs does not call again.
    _autoBingoCallMade = true;
    callAutoBingo();
    if (_daubFlow) _daubFlow->stop();
}

// With nothing collected the key is left out, and the animation falls back to the first kind.
Value SplRoom21CardView::setBingoAnimPayload(const Value& payload) {
    Value out = SplRoomCardView::setBingoAnimPayload(payload);
    if (!_play.kinds.empty()) out.set("item_1", _play.kinds.front());
    return out;
}

void SplRoom21CardView::cleanUp() {
    // The flag falls first, so a callback that still fires returns early; queue and tweens then go
    // before the art they move.
    core::Guard::logged([&] {
        *_viewAlive = false;
        _daubFlow.reset();
        for (auto& tween : _tweens)
            if (tween) tween->kill();
        _tweens.clear();
        // The braces hold copies of the pointers, so the members need their own reset below.
        for (auto& clip : {_squirrel, _star, _label})
            if (clip) core::UIUtils::removeChild(clip);
        _squirrel.reset();
        _star.reset();
        _label.reset();
        for (auto& nut : _nuts)
            if (nut) core::UIUtils::removeChild(nut);
        _nuts.clear();
        _loadedClasses.clear();
    });
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
