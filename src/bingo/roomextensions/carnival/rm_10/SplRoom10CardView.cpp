/*
 * Builds the ducks over a carnival card and turns each cell mark into a hit or a miss. A live mark
 * is looked up in the room's daub sequence and, if its outcome is not known yet, queued until
 * outcomesKnown settles it; other marks are settled at once from the cell's own data. Both ways
 * end in markHit, which keeps the hit counts per column, the duck counter and the cell's display
 * in step before the base card goes on with its checks.
 */
#include "bingo/roomextensions/carnival/rm_10/SplRoom10CardView.h"

#include <algorithm>

#include "bingo/roomextensions/carnival/generic/CarnivalRoomModel.h"
#include "bingo/roomextensions/carnival/rm_10/SplRoom10CellView.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/carnival/CarnivalRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom10CardView, "com.torvik.bingo.roomextensions.carnival.rm_10::SplRoom10CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

constexpr double kDuckX = 13.35, kDuckStep = 50, kDuckY = 253.2;

}  // namespace

SplRoom10CardView::SplRoom10CardView() {
    _dynamicTitlePresent = false;
    const auto list = BingoUtils::getPosList(14.5, 45.65, 48.85, 49.65);
    _cellPositions.assign(list.begin(), list.end());
}

void SplRoom10CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    auto room = std::dynamic_pointer_cast<CarnivalRoomModel>(roomModel);
    // Held weakly and empty when the room is no carnival room; marks are then settled from the
    // card data alone.
    _carnivalRoom = room;
    _pending.clear();
    if (roomModel) {
        const auto& loaded = roomModel->loadedClasses();
        if (auto it = loaded.find("duck"); it != loaded.end()) _assetClassDuck = it->second;
        _duckScript = roomModel->config().get("otherScripts").get("duck_vanish");
    }
    const Value config = room ? room->carnivalObj() : Value::object();
    // A missing or non-numeric total means all five slots, and a number is held within 0 to 5, so
    // a configured 8 still gives five ducks.
    _duckCount = std::clamp(config.get("total_ducks").isNumber() ? config.get("total_ducks").toInt() : DUCK_SLOTS, 0,
                            DUCK_SLOTS);
    _ducksToBeShot = config.get("duck_shot").toInt();
    _counterValue = _ducksToBeShot;
    // The counts must be ready before the base init below, because marks made while the card is
    // built already go through markHit and add to them.
    _daubCounts.assign(static_cast<std::size_t>(_duckCount), 0);
    _ducksContainer.clear();
    _cardModel = cardModel;
    CarnivalCardView::init(roomModel, pool, cardModel);

    const double s = BingoUtils::artScale();
    const auto cls = _assetClassDuck.native<platform::art::ArtClass>();
    for (int i = 0; i < _duckCount && cls; ++i) {
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create());
        if (!art) continue;
        auto duck = std::make_shared<core::ScriptAnimator>(art, _duckScript.get("script"),
                                                           _duckScript.get("totalFrames").toInt(), s,
                                                           core::ScriptAnimator::DATA_FORMAT_2);
        // At scale 1 the ducks stand at x 13.35, 63.35, 113.35, 163.35 and 213.35.
        duck->setX((kDuckX + kDuckStep * i) * s);
        duck->setY(kDuckY * s);
        duck->setMouseEnabled(false);
        duck->gotoAndStop(1);
        addChild(duck);
        // A column that was hit while the card was being built starts with its duck already gone.
        duck->setVisible(_daubCounts[static_cast<std::size_t>(i)] == 0);
        _ducksContainer.push_back(duck);
    }
    // Written once more at the end, as marks made during the build may have lowered the value.
    writeCounter();
}

void SplRoom10CardView::writeCounter() {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    if (auto field = art ? std::dynamic_pointer_cast<TextField>(art->getChildByName("counterTxt")) : nullptr)
        field->setText(std::to_string(_counterValue));
}

void SplRoom10CardView::performAfterCellMark(int cellId) {
    auto room = _carnivalRoom.lock();
    const auto state = room ? room->gameState() : nullptr;
    // The mark's number is the place of the cell in the daub sequence: with the sequence {7, 12},
    // cell 12 is mark 1. It stays -1 for a cell that is not in it.
    int mark = -1;
    if (state) {
        const auto at = std::find(state->daubSeq.begin(), state->daubSeq.end(), cellId);
        if (at != state->daubSeq.end()) mark = static_cast<int>(at - state->daubSeq.begin());
    }
    // A live mark waits for the back end's word on it; a replayed one (or one the card data
    // holds) shows what the card data tells.
    if (room && room->nonPreDaub() && mark >= 0) {
        // A negative outcome means no answer yet, 1 is a hit and any other value a miss.
        if (const int outcome = room->outcomeOf(mark); outcome >= 0) {
            markHit(cellId, outcome == 1);
            return;
        }
        _pending.push_back({mark, cellId});
        // The end-of-daubs check waits for the word on the last mark too.
        setTimerBingo(ANSWER_WAIT_SECONDS);
        return;
    }
    auto cell = std::dynamic_pointer_cast<SplRoom10CellView>(getCellByPos(cellId));
    markHit(cellId, cell && cell->markedAsTarget());
}

void SplRoom10CardView::outcomesKnown() {
    auto room = _carnivalRoom.lock();
    if (!room) return;
    // Marks are settled in the order they were queued. The first one without an answer stops the
    // loop, even if later ones are known, and the timer is then left running.
    while (!_pending.empty()) {
        const Pending next = _pending.front();
        const int outcome = room->outcomeOf(next.mark);
        if (outcome < 0) return;
        // Taken off the queue before it is settled; next is a copy, so it outlives the erased
        // entry.
        _pending.erase(_pending.begin());
        markHit(next.cellId, outcome == 1);
    }
    setTimerBingo(0);
}

void SplRoom10CardView::markHit(int cellId, bool target) {
    // Cells are numbered column by column: with five rows, cells 10 to 14 belong to column 2.
    const int column = cellId / CarnivalRules::ROWS;
    auto cell = std::dynamic_pointer_cast<SplRoom10CellView>(getCellByPos(cellId));
    // The reveal has to come before the daub below, since the cell picks its mark and sound from
    // it.
    if (cell) cell->reveal(target);
    if (cell && target && column >= 0 && column < static_cast<int>(_daubCounts.size())) {
        auto& count = _daubCounts[static_cast<std::size_t>(column)];
        // Only a column's first hit shoots its duck and lowers the counter; later hits there just
        // raise the count.
        if (++count == 1) {
            // A duck made later (the card's own build marks) stays hidden instead.
            if (static_cast<std::size_t>(column) < _ducksContainer.size())
                core::UIUtils::playScriptAnim(_ducksContainer[static_cast<std::size_t>(column)], 1);
            --_counterValue;
            writeCounter();
        }
    }
    // Daubed again to show its hit or miss (a free cell lands without a dauber, so it gets one).
    if (cell) cell->daub(CellView::DAUB_TYPE_CALLED);
    CarnivalCardView::performAfterCellMark(cellId);
}

bool SplRoom10CardView::checkForAutoBingo() {
    // Counts columns with a hit and not the hits themselves: {2, 0, 1, 0, 0} makes two ducks shot.
    const auto shot = std::count_if(_daubCounts.begin(), _daubCounts.end(), [](int n) { return n > 0; });
    // The back end judges a goal below one as one.
    return shot >= std::max(1, _ducksToBeShot);
}

void SplRoom10CardView::cleanUp() {
    for (auto& duck : _ducksContainer)
        if (duck) duck->cleanUp();
    _ducksContainer.clear();
    _assetClassDuck = Value(nullptr);
    _pending.clear();
    CarnivalCardView::cleanUp();
}

}  // namespace bingo
