/*
 * Turns cell marks into dice rolls, match scores and pulses. A live mark starts its row's die,
 * updates the match count, then passes on to the base class; when the roll ends, diceRollCallback
 * pulses the dice that agree. Marks from a rejoined game take a silent path through resumeGame,
 * which sets faces directly. Spin and pulse callbacks hold a weak alive flag, cleared by the
 * destructor and cleanUp, so they do nothing on a card that is gone.
 */
#include "bingo/roomextensions/special/rm_06/SplRoom06CardView.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06CardModel.h"
#include "bingo/utils/BingoUtils.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/Tweener.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom06CardView, "com.torvik.bingo.roomextensions.special.rm_06::SplRoom06CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Each pulse: seconds and the scale reached.
const std::vector<std::pair<double, double>> COUNTER_PULSE = {{0.12, 1.3}, {0.07, 1.3}, {0.12, 1.4},
                                                              {0.12, 1.3}, {0.07, 1.3}, {0.12, 1}};
// Two swells to 1.15 in 0.7 seconds in all; the last step returns to 1, so a finished chain leaves
// the die at its normal size.
const std::vector<std::pair<double, double>> DIE_PULSE = {{0.25, 1.15}, {0.1, 1}, {0.25, 1.15}, {0.1, 1}};

}  // namespace

SplRoom06CardView::SplRoom06CardView() {
    const auto list = BingoUtils::getPosList(10, 44, 53, 53);
    _cellPositions.assign(list.begin(), list.end());
    _dynamicTitlePresent = false;
}

SplRoom06CardView::~SplRoom06CardView() {
    *_viewAlive = false;
}

void SplRoom06CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    // The base init comes first because the dice and the counter are looked up in the card's
    // background art.
    SplRoomCardView::init(roomModel, pool, cardModel);
    core::Guard::reported([&] {
        auto card = std::dynamic_pointer_cast<SplRoom06CardModel>(cardModel);
        if (!card) throw std::runtime_error("the card is no dice-match card");
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
        for (int r = 0; r < DiceMatchRules::ROWS; ++r) {
            auto clip =
                art ? std::dynamic_pointer_cast<MovieClip>(art->getChildByName("dice_" + std::to_string(r))) : nullptr;
            // A missing clip is only logged: a die object is still made for the row, since marks
            // use it without a null check.
            if (!clip) log("ERROR - the card art has no die", r);
            auto& die = _dices[static_cast<std::size_t>(r)];
            die = std::make_unique<SplRoom06Dice>(clip);
            die->setFaceValue(0);
        }
        _diceValues = card->diceValues();
        setCounterTxt(0);
        // Set before resumeGame, because updateMatchCount ignores marks on an uninitialised card.
        // If the setup throws earlier, the flag stays false and later marks skip the dice.
        _initialized = true;
        resumeGame(*card);
        _initDone = true;
    });
}

// Replays the marks in their given order, which matters: a match depends on the faces standing at
// that moment. With faces 3, 0, 5, 0, 0, a mark hiding 3 in row 2 gives 3, 0, 3, 0, 0 and scores.
void SplRoom06CardView::resumeGame(const CardModel& model) {
    const auto marks = SplRoomCardData::rejoinedMarks(model, DiceMatchRules::CELLS);
    if (marks.empty()) return;
    // The log is rebuilt from the replayed marks, as its size decides whether the whole card is
    // marked.
    _markListenersLog.clear();
    for (int id : marks) {
        const auto at = getIndices(id);
        if (!at) continue;
        if (auto cell = getCellByPos(id)) cell->setEnabled(false);
        _markListenersLog.push_back(id);
        const auto& die = _dices[static_cast<std::size_t>((*at)[1])];
        const auto value = static_cast<unsigned>(std::max(0, diceValueAt((*at)[0], (*at)[1])));
        die->setFaceValue(value);
        _newlyDaubedNum = static_cast<int>(value);
        updateMatchCount(false);
        // The qualified call skips this class's own override, which would roll the die and count
        // the mark a second time.
        SplRoomCardView::performAfterCellMark(id);
    }
}

int SplRoom06CardView::diceValueAt(int column, int row) const {
    if (column < 0 || row < 0 || static_cast<std::size_t>(column) >= _diceValues.size()) return 0;
    const auto& values = _diceValues[static_cast<std::size_t>(column)];
    return static_cast<std::size_t>(row) < values.size() ? values[static_cast<std::size_t>(row)] : 0;
}

void SplRoom06CardView::performAfterCellMark(int cellId) {
    if (_initialized) {
        core::Guard::reported([&] {
            if (const auto at = getIndices(cellId)) {
                const int value = diceValueAt((*at)[0], (*at)[1]);
                std::weak_ptr<bool> alive = _viewAlive;
                // Clamped before the cast, since a negative value would become a huge unsigned
                // face. The roll is started before the count below, which reads the dice faces.
                _dices[static_cast<std::size_t>((*at)[1])]->spin(static_cast<unsigned>(std::max(0, value)),
                                                                 [this, alive](SplRoom06Dice& die) {
                                                                     auto flag = alive.lock();
                                                                     if (flag && *flag) diceRollCallback(die);
                                                                 });
                _newlyDaubedNum = value;
                updateMatchCount(true);
            }
        });
    }
    // Outside the guarded block, so the base step also runs on a card whose dice were never set
    // up. The match count is already updated by then.
    SplRoomCardView::performAfterCellMark(cellId);
}

// A row without a die reads as 0, so the faces can be asked for before init and after cleanUp.
DiceMatchRules::Faces SplRoom06CardView::faces() const {
    DiceMatchRules::Faces out{};
    for (std::size_t r = 0; r < _dices.size(); ++r)
        out[r] = _dices[r] ? static_cast<int>(_dices[r]->faceValue()) : 0;
    return out;
}

const SplRoom06Dice* SplRoom06CardView::die(int row) const {
    return row >= 0 && row < DiceMatchRules::ROWS ? _dices[static_cast<std::size_t>(row)].get() : nullptr;
}

void SplRoom06CardView::updateMatchCount(bool animate) {
    // Counting stops at the limit, so the counter cannot go past "5/5" when marks continue.
    if (isCleaned() || !_initialized || _matchesCount >= DiceMatchRules::MATCHES) return;
    if (!DiceMatchRules::scores(faces(), _newlyDaubedNum)) return;
    ++_matchesCount;
    setCounterTxt(_matchesCount);
    // Rejoined marks change the number only; the sound and the pulse belong to live marks.
    if (!animate) return;
    dispatchContextEvent(std::make_shared<core::SoundPlayEvent>(SOUND_MATCH));
    addScaleTween(0);
}

// Looks the text field up afresh on each call and does nothing if a piece of the art is missing.
void SplRoom06CardView::setCounterTxt(int count) {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    auto counter = art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("counterMc")) : nullptr;
    if (auto txt = counter ? std::dynamic_pointer_cast<TextField>(counter->getChildByName("txt")) : nullptr)
        txt->setText(std::to_string(count) + "/" + std::to_string(DiceMatchRules::MATCHES));
}

std::string SplRoom06CardView::counterText() const {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    auto counter = art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("counterMc")) : nullptr;
    auto txt = counter ? std::dynamic_pointer_cast<TextField>(counter->getChildByName("txt")) : nullptr;
    return txt ? txt->text() : std::string();
}

void SplRoom06CardView::diceRollCallback(SplRoom06Dice& die) {
    if (isCleaned()) return;
    std::vector<unsigned> same;
    for (unsigned r = 0; r < _dices.size(); ++r)
        if (_dices[r] && _dices[r]->faceValue() == die.faceValue()) same.push_back(r);
    // The rolled die finds itself in the list, so two entries are the least that make a pair.
    // Blank dice never pulse, though several may show 0.
    if (same.size() < 2 || die.faceValue() == 0) return;
    for (unsigned r : same)
        addScaleTween(1 + r);
}

// Index 0 is the counter and 1 to 5 are the dice rows 0 to 4. There is no upper check here: both
// callers compare the index with PULSES first.
DisplayObjectPtr SplRoom06CardView::pulseTarget(unsigned index) const {
    if (index == 0) {
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
        return art ? art->getChildByName("counterMc") : nullptr;
    }
    const auto& die = _dices[index - 1];
    return die ? die->display() : nullptr;
}

void SplRoom06CardView::addScaleTween(unsigned index) {
    if (isCleaned() || index >= PULSES) return;
    // Stops a running pulse and puts the scale back to 1, so the new chain starts from normal size
    // rather than midway through a swell.
    killScaleTween(index);
    auto target = pulseTarget(index);
    if (!target) return;
    std::weak_ptr<bool> alive = _viewAlive;
    // The end callback empties the slot, which is how pulsing() turns false. It captures the index
    // and not the chain, so the chain does not keep itself alive.
    auto chain = std::make_shared<core::Tweener>(target, platform::Callback([this, alive, index] {
                                                     auto flag = alive.lock();
                                                     if (flag && *flag) _scaleTweens[index].reset();
                                                 }));
    for (const auto& [seconds, scale] : index == 0 ? COUNTER_PULSE : DIE_PULSE)
        chain->push(seconds, core::scaledVars(scale));
    // Stored before the start, so the end callback cannot come before the slot is filled.
    _scaleTweens[index] = chain;
    chain->start();
}

void SplRoom06CardView::killScaleTween(unsigned index) {
    if (index >= PULSES) return;
    if (auto& chain = _scaleTweens[index]) {
        chain->cleanUp();
        chain.reset();
    }
    // Runs even when no chain was active, so the target is at scale 1 either way. Filters are
    // cleared on dice only; the counter keeps its own.
    if (auto target = pulseTarget(index)) {
        target->setScaleX(1);
        target->setScaleY(1);
        if (index > 0) target->setFilters({});
    }
}

bool SplRoom06CardView::pulsing(unsigned chain) const {
    return chain < PULSES && _scaleTweens[chain] != nullptr;
}

// Without die values no match can score, which leaves only the second way: all cells in the mark
// log, 25 marks on a card of 25 cells.
bool SplRoom06CardView::checkForAutoBingo() {
    if (!_initialized) return false;
    int cells = 0;
    for (const auto& column : _cells)
        cells += static_cast<int>(column.size());
    return _matchesCount >= DiceMatchRules::MATCHES || static_cast<int>(_markListenersLog.size()) >= cells;
}

void SplRoom06CardView::postAlign() {
    // The shift is relative to the current x, so it must run once after each fresh alignment. At
    // overall scale 2 and card scale 0.5 it moves the card 35 * 2 * 0.5 = 35 to the left.
    setX(x() - WIDE_SHIFT * UILayout::getNum(UILayoutKeys::OVERALL_SCALE) * scaleX());
}

void SplRoom06CardView::cleanUp() {
    *_viewAlive = false;
    // The alive flag is already false here, so a callback set off by stopping a chain or a roll
    // leaves the card untouched. Scales are not restored, unlike in killScaleTween.
    for (unsigned i = 0; i < PULSES; ++i)
        if (_scaleTweens[i]) {
            _scaleTweens[i]->cleanUp();
            _scaleTweens[i].reset();
        }
    // Rolls are stopped before the base class cleans up, and the dice are freed only after it;
    // from then on die() returns null.
    for (auto& die : _dices)
        if (die) die->killSpinTween();
    SplRoomCardView::cleanUp();
    for (auto& die : _dices)
        die.reset();
}

}  // namespace bingo
