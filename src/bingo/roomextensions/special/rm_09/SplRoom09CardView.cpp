/*
 * Sets up a walker card whose character is a CardMiner, reading the start and chest cells from the
 * card's hidden set. The base class is initialised first, then the two ends are placed, and only
 * then is the card marked initialised. When the miner arrives, the chest plays a short scale
 * animation before the base class finishes the walk.
 */
#include "bingo/roomextensions/special/rm_09/SplRoom09CardView.h"

#include <cmath>

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/rm_09/CardMiner.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09CellView.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/Guard.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom09CardView, "com.torvik.bingo.roomextensions.special.rm_09::SplRoom09CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

constexpr int CELLS = 25;
constexpr int ROWS = 5;

}  // namespace

SplRoom09CardView::SplRoom09CardView() {
    _dynamicTitlePresent = false;
    const auto list = BingoUtils::getPosList(4, 44, 53.75, 55);
    _cellPositions.assign(list.begin(), list.end());
}

std::shared_ptr<SplRoomPFCharacter> SplRoom09CardView::characterClass() const {
    return std::make_shared<CardMiner>();
}

void SplRoom09CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    SplRoomPFCardView::init(roomModel, pool, cardModel);
    core::Guard::reported([&] {
        const auto ends = SplRoomCardData::hiddenSet(*cardModel, "bhid_set2", 2, 0, CELLS - 1, "SplRoom09CardView");
        // The missing set is tested first, so the two ends are read only when they exist. This
        // branch leaves without setting _initialized.
        if (!ends || (*ends)[0] == (*ends)[1] || !_character) {
            // No start and chest: the miner never moves and the card claims nothing by itself.
            refuseWalkerGame(*cardModel, ends ? "has its start on its chest" : "has no miner game");
            return;
        }
        // Cell numbers run 0 to 24 and split by five: cell 13 becomes {2, 3}.
        _startPoint = {(*ends)[0] / ROWS, (*ends)[0] % ROWS};
        _endPoint = {(*ends)[1] / ROWS, (*ends)[1] % ROWS};
        initStartEnd();
        const double s = std::round(layoutScale());
        placeChest(4.65 * s, 5.65 * s);
        openBoosterCells(*cardModel);
        _initialized = true;
    });
}

void SplRoom09CardView::setBoomPosition(DisplayObject& animator) {
    const double s = layoutScale();
    animator.setX(-20.15 * s);
    animator.setY(-17.3 * s);
}

void SplRoom09CardView::onWalkToFinalNode(std::function<void()> onDone) {
    // Without a chest there is nothing to animate, so the base step runs at once.
    if (!_chestMc) {
        SplRoomPFCardView::onWalkToFinalNode(onDone);
        return;
    }
    // The callback holds its own pointer to the chest, so the chest outlives the animation even if
    // _chestMc is reset meanwhile. The base step, and with it onDone, waits until the chest has
    // been removed.
    auto chest = _chestMc;
    _chestTween = std::make_shared<core::Tweener>(chest, platform::Callback(guarded([this, chest, onDone] {
                                                      core::UIUtils::removeChild(chest, false);
                                                      SplRoomPFCardView::onWalkToFinalNode(onDone);
                                                  })));
    // Four steps of 0.1 swing the scale about its normal size and then shrink it to 0.4.
    _chestTween->push(0.1, core::scaledVars(1.1, 1));
    _chestTween->push(0.1, core::scaledVars(0.9, 1));
    _chestTween->push(0.1, core::scaledVars(1.1, 1));
    _chestTween->push(0.1, core::scaledVars(0.4, 0.2));
    _chestTween->start();
}

void SplRoom09CardView::cleanUp() {
    // The tween is stopped before the base class tears down the view its callback works on.
    if (_chestTween) _chestTween->cleanUp();
    _chestTween.reset();
    SplRoomPFCardView::cleanUp();
}

}  // namespace bingo
