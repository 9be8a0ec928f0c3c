/*
 * Keeps five cups under a card's grid in step with the marks in its columns and claims bingo once
 * enough of them are full. init reads the cup sizes and the room's target, builds the cups and
 * shows the marks the base has already restored. After that each mark enters through
 * performAfterCellMark, which raises the column's count and starts the cup's fill script. A
 * listener on every frame stops the script at the label for the current count, and the counter
 * text follows when the fill ends. _daubCount is the shared source for labels, counter and claim,
 * so it must change before they are read.
 */
#include "bingo/roomextensions/special/rm_13/SplRoom13CardView.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "bingo/roomextensions/special/generic/SplRoomTargets.h"
#include "bingo/utils/BingoUtils.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/Guard.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom13CardView, "com.torvik.bingo.roomextensions.special.rm_13::SplRoom13CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = IceCreamRules;

namespace {

// First cup x, cup step, cup y, card-design x and y.
constexpr double CUP_X = 30.75, CUP_STEP = 53.75, CUP_Y = 341.4, DESIGN_X = 0.05, DESIGN_Y = 271.3;
// The first name is complete; the other two are prefixes that get 1 to 4 appended, as in swirlMC_1
// or creamMC_4. That makes 1 + 2 * 4 = 9 children, and one the art lacks is skipped.
constexpr std::array<const char*, 3> LOOK_PARTS = {"candiesMC", "swirlMC_", "creamMC_"};

// The nine look children of a cup show the four-scoop look on frame 1, the three-scoop one on 2.
void setLook(const std::shared_ptr<DisplayObjectContainer>& art, bool fourScoops) {
    const int frame = fourScoops ? 1 : 2;
    if (auto candies = std::dynamic_pointer_cast<MovieClip>(art->getChildByName(LOOK_PARTS[0])))
        candies->gotoAndStop(frame);
    for (int k = 1; k <= 4; ++k)
        for (const char* part : {LOOK_PARTS[1], LOOK_PARTS[2]})
            if (auto clip = std::dynamic_pointer_cast<MovieClip>(art->getChildByName(part + std::to_string(k))))
                clip->gotoAndStop(frame);
}

}  // namespace

SplRoom13CardView::SplRoom13CardView() {
    const auto list = BingoUtils::getPosList(14.5, 29.65, 49.6, 49.6);
    _cellPositions.assign(list.begin(), list.end());
    _dynamicTitlePresent = false;
}

SplRoom13CardView::~SplRoom13CardView() {
    *_viewAlive = false;
}

// The order matters: the base runs first so that _daubCount holds the restored marks, then sizes
// and target are read, then the cups are built, and the labels and the claim come last because
// they need all of these.
void SplRoom13CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    // The base restores the marked cells; each only counts toward its cup until the cups exist.
    SplRoomCardView::init(roomModel, pool, cardModel);
    core::Guard::reported([&] {
        const double scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
        _dataSet = R::cupSizes(cardModel->getData("bhid_set1"));
        if (!_dataSet)
            log("ERROR - card " + std::to_string(_id) + " bhid_set1 holds no five cups of 3 or 4: no special content");
        _cupsToBeFilled = R::target(SplRoomTargets::read(*roomModel));
        if (!_cupsToBeFilled)
            log("ERROR - the room's settings give no usable req_cone (a whole number from 1 to 5): no automatic bingo");
        // Without cup sizes or a target there is nothing to measure the card against, so it makes
        // no claim of its own. The rest of the setup still runs.
        if (!_dataSet || !_cupsToBeFilled) _autoBingo = false;

        auto special = std::dynamic_pointer_cast<SplRoomModel>(roomModel);
        // Without cup sizes the loop ends at once. If art or script is missing it breaks off, and
        // the entries left null are checked for wherever a cup is used.
        for (int i = 0; _dataSet && i < R::CUPS; ++i) {
            const bool four = (*_dataSet)[static_cast<std::size_t>(i)] == R::FOUR_STATE_CUP;
            auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(roomModel->getLoadedAsset("creamCup"));
            const Value script = special ? special->otherScript(four ? "cupAni_4" : "cupAni_3") : Value(nullptr);
            if (!art || !script.isObject()) {
                log("ERROR - no cup art or script: the cups are not shown");
                break;
            }
            setLook(art, four);
            auto cup =
                std::make_shared<core::ScriptAnimator>(art, script.get("script"), script.get("totalFrames").toInt(),
                                                       scale, core::ScriptAnimator::DATA_FORMAT_2);
            // Positions are in unscaled layout units and scaled here: the third cup (i = 2) stands
            // at 30.75 + 53.75 * 2 = 138.25 times the scale.
            cup->setX((CUP_X + CUP_STEP * i) * scale);
            cup->setY(CUP_Y * scale);
            cup->setMouseEnabled(false);
            cup->setVisible(_active);
            addChild(cup);
            _iceCreamCup[static_cast<std::size_t>(i)] = cup;
        }
        _cardDesign = roomModel->getLoadedAsset("cardDesign");
        if (_cardDesign) {
            _cardDesign->setX(DESIGN_X * scale);
            _cardDesign->setY(DESIGN_Y * scale);
            _cardDesign->setMouseEnabled(false);
            // The design with the counter is hidden when the card has no cup sizes. If just the
            // target is missing it stays visible and reads "0/0".
            _cardDesign->setVisible(_active && _dataSet.has_value());
            addChild(_cardDesign);
        }
        // Must come before the claim check below, since checkForAutoBingo answers false until it
        // is set. From here on a mark also plays its fill instead of merely being counted.
        _initialized = true;
        setCounterCount();
        // Restored scoops are shown by jumping straight to their label; no fill is played for
        // them.
        for (int i = 0; i < R::CUPS; ++i)
            if (const auto& cup = _iceCreamCup[static_cast<std::size_t>(i)]) cup->gotoAndStopToFrame(labelFor(i));
        // Joined again already complete: the one claim goes out once the mediator listens.
        if (_autoBingo && !_autoBingoCallMade && checkForAutoBingo()) {
            // Set before the call, so that whatever the call sets off already finds the claim
            // marked as made.
            _autoBingoCallMade = true;
            callAutoBingo();
        }
    });
}

// Turns a cup's count into the label its script rests on: two scoops shown give "Second". The
// clamp keeps the index within the five labels, and without cup sizes a three-scoop cup is assumed
// so that a valid label still comes back.
const char* SplRoom13CardView::labelFor(int cup) const {
    const auto i = static_cast<std::size_t>(cup);
    const int size = _dataSet ? (*_dataSet)[i] : R::THREE_STATE_CUP;
    const int shown = std::clamp(R::scoopsShown(_daubCount[i], size), 0, static_cast<int>(FRAME_TO_STOP.size()) - 1);
    return FRAME_TO_STOP[static_cast<std::size_t>(shown)];
}

int SplRoom13CardView::fullCups() const {
    return _dataSet ? R::fullCups(_daubCount, *_dataSet) : 0;
}

std::string SplRoom13CardView::counterText() const {
    auto design = std::dynamic_pointer_cast<DisplayObjectContainer>(_cardDesign);
    auto txt = design ? std::dynamic_pointer_cast<TextField>(design->getChildByName("cupToBeFilledTxt")) : nullptr;
    return txt ? txt->text() : std::string();
}

void SplRoom13CardView::setCounterCount() {
    auto design = std::dynamic_pointer_cast<DisplayObjectContainer>(_cardDesign);
    auto txt = design ? std::dynamic_pointer_cast<TextField>(design->getChildByName("cupToBeFilledTxt")) : nullptr;
    if (!txt) return;
    const int target = _cupsToBeFilled.value_or(0);
    // The first number is capped at the target: four full cups with a target of three read "3/3",
    // not "4/3".
    txt->setText(std::to_string(std::min(fullCups(), target)) + "/" + std::to_string(target));
}

void SplRoom13CardView::performAfterCellMark(int cellId) {
    const int rows = _cells.empty() || _cells[0].empty() ? R::ROWS : static_cast<int>(_cells[0].size());
    // Cells are numbered down the columns, so with five rows cell 13 lies in column 13 / 5 = 2,
    // the third cup. An id beyond the last cup is ignored, which also skips the base's handling.
    const int column = cellId / rows;
    if (column < 0 || column >= R::CUPS) return;
    // Counted even before the cups exist or while a fill is running. A running fill looks up its
    // label again on each frame, so it simply carries on to the new one.
    ++_daubCount[static_cast<std::size_t>(column)];
    if (!_initialized) return;
    // A column's flag means its fill is under way; a second mark must not start another, or two
    // listeners would drive the same cup.
    if (!_progressionState[static_cast<std::size_t>(column)]) {
        _progressionState[static_cast<std::size_t>(column)] = true;
        performIceCreamAnim(column);
    }
    SplRoomCardView::performAfterCellMark(cellId);
}

// The caller has already raised the column's flag, so it is lowered again here if nothing plays:
// the cup or its size is missing, or the cup is already full, as with a fourth mark on a
// three-scoop cup.
void SplRoom13CardView::performIceCreamAnim(int cup) {
    const auto i = static_cast<std::size_t>(cup);
    const int size = _dataSet ? (*_dataSet)[i] : 0;
    const bool plays =
        _iceCreamCup[i] && (size == R::THREE_STATE_CUP || size == R::FOUR_STATE_CUP) && _daubCount[i] <= size;
    if (plays)
        playAnim(cup);
    else
        _progressionState[i] = false;
}

void SplRoom13CardView::playAnim(int cup) {
    std::weak_ptr<bool> alive = _viewAlive;
    performAnim(cup, [this, alive] {
        auto flag = alive.lock();
        if (flag && *flag && !isCleaned()) setCounterCount();
    });
}

void SplRoom13CardView::performAnim(int cup, const std::function<void()>& onDone) {
    const auto i = static_cast<std::size_t>(cup);
    auto anim = _iceCreamCup[i];
    anim->play();
    // Added after the script's own frame handler, so it reads the frame the script moved to.
    _fillListeners[i] =
        anim->addEventListener(DisplayEvent::ENTER_FRAME, [this, cup, onDone](platform::events::Event&) {
            const bool ran = core::Guard::reported([&] {
                const auto& fill = _iceCreamCup[static_cast<std::size_t>(cup)];
                const char* target = labelFor(cup);
                // With a script of 60 frames the sound starts on frame 41. A fill that stops at an
                // earlier label does not reach that frame and stays silent.
                if (fill->currentFrame() == fill->totalFrames() - SOUND_FRAMES_BEFORE_END)
                    dispatchContextEvent(std::make_shared<core::SoundPlayEvent>(SOUND_FILL));
                const auto label = fill->currentFrameLabel();
                const bool atEnd = fill->currentFrame() >= fill->totalFrames();
                if ((label && *label == target) || atEnd) {
                    // A script that lacks the label rests on it rather than looping.
                    if (!(label && *label == target)) fill->gotoAndStopToFrame(target);
                    stopFill(cup);
                    onDone();
                }
            });
            // If the step fails, the listener is removed, so the same failure does not come back
            // on every frame.
            if (!ran) stopFill(cup);
        });
}

// Can be called for a cup that is missing or not filling. A listener id of 0 means that none is
// registered.
void SplRoom13CardView::stopFill(int cup) {
    const auto i = static_cast<std::size_t>(cup);
    _progressionState[i] = false;
    if (!_iceCreamCup[i]) return;
    _iceCreamCup[i]->stop();
    if (_fillListeners[i]) _iceCreamCup[i]->removeEventListener(_fillListeners[i]);
    _fillListeners[i] = 0;
}

bool SplRoom13CardView::checkForAutoBingo() {
    if (!_initialized || !_dataSet || !_cupsToBeFilled) return false;
    // At least, not exactly: a card joined again may already hold more full cups than the target
    // asks for.
    return fullCups() >= *_cupsToBeFilled;
}

// The flag goes down first, so a fill callback that still arrives does nothing. Each fill is then
// stopped before its animator is cleaned and released, and the base is cleaned last.
void SplRoom13CardView::cleanUp() {
    *_viewAlive = false;
    for (int i = 0; i < R::CUPS; ++i) {
        stopFill(i);
        auto& cup = _iceCreamCup[static_cast<std::size_t>(i)];
        if (cup) cup->cleanUp();
        cup.reset();
    }
    _cardDesign.reset();
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
