/*
 * Plays a blast over the row of a marked gem and daubs that row when the blast's time is up. A
 * mark reaches performAfterCellMark, which starts playBlastAnim and tells listeners through
 * CELL_DAUB; a delayed call then leads to blastEnded. _blasts and _delays hold what is still
 * running so that cleanUp can end it, and _viewAlive keeps late callbacks off a dead view.
 */
#include "bingo/roomextensions/special/rm_03/SplRoom03CardView.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "bingo/utils/BingoUtils.h"
#include "core/GameEnvironment.h"
#include "core/events/GameEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"
#include "rules/special/GemRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom03CardView, "com.torvik.bingo.roomextensions.special.rm_03::SplRoom03CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

constexpr int COLUMNS = 5;
// Where a blast sits over the row's first cell, in base units.
constexpr double BLAST_OFFSET = 7;

// Script frames to advance per display frame. It also shortens the delay in playBlastAnim, so the
// art and the daub stay in time; with no environment it is 2.
double blastStep() {
    auto env = core::GameEnvironment::current();
    return env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD) ? 6 : 2;
}

}  // namespace

SplRoom03CardView::SplRoom03CardView() {
    const auto list = BingoUtils::getPosList(4.35, 28.1, 52.4, 52.2);
    _cellPositions.assign(list.begin(), list.end());
}

// Covers a view destroyed without cleanUp, since the delayed calls hold a raw this.
SplRoom03CardView::~SplRoom03CardView() {
    *_viewAlive = false;
}

std::shared_ptr<SplRoom03CellView> SplRoom03CardView::gemCell(int cellId) const {
    return std::dynamic_pointer_cast<SplRoom03CellView>(getCellByPos(cellId));
}

void SplRoom03CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    // The blast's art and script are optional here: a missing one leaves a null value, and
    // playBlastAnim then daubs the row without an animation.
    if (roomModel) {
        const auto& loaded = roomModel->loadedClasses();
        if (auto it = loaded.find("blastAnim"); it != loaded.end()) _blastClass = it->second;
        if (auto special = std::dynamic_pointer_cast<SplRoomModel>(roomModel))
            _blastScript = special->script("blastAnimScript");
    }
    SplRoomCardView::init(roomModel, pool, cardModel);
    // Cells that come back daubed were blasted, or not, in the round before: they blast nothing now.
    _initDone = true;
}

void SplRoom03CardView::performAfterCellMark(int cellId) {
    SplRoomCardView::performAfterCellMark(cellId);
    // A won card's marks no longer count: nothing blasts and nothing is reported.
    if (!_initDone || !_active || isCleaned()) return;
    auto cell = gemCell(cellId);
    if (!cell) return;
    // Ids run down the columns, so the remainder is the row: with five rows, cell 7 is in column
    // 1, row 2.
    if (cell->gemType() > 0) playBlastAnim(cellId % GemRoomRules::ROWS);
    // Sent for plain cells as well; the listener decides by gem type.
    dispatchEvent(std::make_shared<core::GameEvent>(CELL_DAUB, Value(cellId)));
}

void SplRoom03CardView::playBlastAnim(int rowIndex) {
    core::Guard::reported([&] {
        auto first = getCellByIndex(0, rowIndex);
        auto cls = _blastClass.native<platform::art::ArtClass>();
        auto art = cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
        if (!first || !art || !_blastScript.isObject()) {
            log("ERROR - the gem room has no blast art or script: the row is daubed at once");
            // The null animator tells blastEnded that there is nothing to remove, so it goes
            // straight to the daubs.
            blastEnded(nullptr, rowIndex);
            return;
        }
        const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
        auto animator = std::make_shared<core::ScriptAnimator>(art, _blastScript.get("script"),
                                                               _blastScript.get("totalFrames").toInt(), s,
                                                               core::ScriptAnimator::DATA_FORMAT_2);
        // The offset is measured in the first cell's own space and carried through the stage into
        // the card's, so the blast follows wherever that cell has been placed.
        const auto at = globalToLocal(first->localToGlobal(Point{BLAST_OFFSET * s, BLAST_OFFSET * s}));
        animator->setX(at.x);
        animator->setY(at.y);
        animator->setMouseEnabled(false);
        addChild(animator);
        _blasts.push_back(animator);
        // The row's cells are the model's marks already: a tap on one before the blast ends would
        // report it a second time. The rest of the card stays open to taps.
        for (int column = 0; column < COLUMNS; ++column)
            if (auto cell = getCellByIndex(column, rowIndex)) cell->setEnabled(false);
        const double step = blastStep();
        core::UIUtils::playScriptAnim(animator, 1, platform::Callback(), false, "", step);
        // The blast ends when its frames have played, timed by the clock, so a screen that skips
        // display frames still daubs the row.
        std::weak_ptr<bool> alive = _viewAlive;
        // Held weakly so that the delayed call does not keep the animator alive; _blasts is the
        // list that owns it while it runs.
        std::weak_ptr<core::ScriptAnimator> weak = animator;
        // A script of 96 frames at step 2 takes 96 / 2 / 24 = 2 seconds, and at step 6 about 0.67.
        const double seconds = animator->totalFrames() / step / FRAME_RATE;
        _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(seconds, [this, alive, weak, rowIndex] {
            // Both tests are needed: the flag must be checked before this is touched at all, and
            // only then can isCleaned be asked.
            auto flag = alive.lock();
            if (flag && *flag && !isCleaned()) blastEnded(weak.lock(), rowIndex);
        }));
    });
}

void SplRoom03CardView::blastEnded(const std::shared_ptr<core::ScriptAnimator>& animator, int rowIndex) {
    if (animator) {
        // Taken off the list before it is cleaned, so that cleanUp does not clean it again and
        // blastsRunning drops.
        _blasts.erase(std::remove(_blasts.begin(), _blasts.end(), animator), _blasts.end());
        core::UIUtils::removeChild(animator);
        animator->cleanUp();
    }
    if (isCleaned()) return;
    // Goes over the whole row, the gem's own cell included, and daubs each as a called number.
    for (int column = 0; column < COLUMNS; ++column)
        daub(column, rowIndex, CellView::DAUB_TYPE_CALLED);
}

// True only for a full grid of five columns in which each cell shows a called daub. The view's
// cells are read, not the model's marks, so a row marked by a blast counts only once the blast has
// ended and daubed it. Until init is done the answer is false.
bool SplRoom03CardView::checkForAutoBingo() {
    if (!_initDone || _cells.size() != COLUMNS) return false;
    for (const auto& column : _cells) {
        if (column.size() != static_cast<std::size_t>(GemRoomRules::ROWS)) return false;
        for (const auto& cell : column)
            if (cell->daubState() != CellView::DAUB_TYPE_CALLED) return false;
    }
    return true;
}

void SplRoom03CardView::cleanUp() {
    *_viewAlive = false;
    // The delays are killed before the animators are cleaned, so no blast can end halfway through,
    // and the base goes last because the blasts are children of this view.
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    for (auto& blast : _blasts)
        blast->cleanUp();
    _blasts.clear();
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
