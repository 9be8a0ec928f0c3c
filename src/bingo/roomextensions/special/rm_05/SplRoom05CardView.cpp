/*
 * Runs one reel per column and claims bingo once all of them are locked. The card model says what
 * a cell hides; the view turns a mark into a spin and keeps the outcome in the reels, whose locked
 * state is what the bingo test reads. In init the base goes first, then the reels are made, set
 * from the marks already on the card, and checked for a finished card. Marks arriving before
 * _initialized is set are dropped, since resume replays them from the model.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05CardView.h"

#include <algorithm>

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05CardModel.h"
#include "bingo/utils/BingoUtils.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/Guard.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/models/room/powerup/PowerupTypes.h"

BINGO_REGISTER_CLASS(bingo::SplRoom05CardView, "com.torvik.bingo.roomextensions.special.rm_05::SplRoom05CardView")

namespace bingo {

using namespace platform::display;
using R = SlotReelsRules;

SplRoom05CardView::SplRoom05CardView() {
    const auto list = BingoUtils::getPosList(3, 45, 48.6, 47.08);
    _cellPositions.assign(list.begin(), list.end());
    _dynamicTitlePresent = false;
}

// Finds a named container in the card's background art; null when the background or the part is
// missing or is no container.
std::shared_ptr<DisplayObjectContainer> SplRoom05CardView::artPart(const std::string& name) const {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    return art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName(name)) : nullptr;
}

void SplRoom05CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    // Marks the base restores are recorded as handled while the reels do not exist yet; the
    // resume below gives them their effect.
    SplRoomCardView::init(roomModel, pool, cardModel);
    core::Guard::reported([&] {
        auto card = std::dynamic_pointer_cast<SplRoom05CardModel>(cardModel);
        if (!card) throw std::runtime_error("the card is no slot-reels card");
        _cardModel = card;
        _initialized = true;
        _cardSymbol = card->cardSymbolIndex();
        _cardSymbolReel = std::make_unique<SplRoom05Reel>(artPart("cardSymbol"), true);
        // A card without a symbol has a negative index, which is shown as symbol 0.
        _cardSymbolReel->setCurrentSymbol(std::max(_cardSymbol, 0));
        for (int c = 0; c < R::COLUMNS; ++c) {
            auto& reel = _reels[static_cast<std::size_t>(c)];
            reel = std::make_unique<SplRoom05Reel>(artPart("reel" + std::to_string(c)));
            reel->setCurrentSymbol(R::startSymbol(_cardSymbol, _id, c));
        }
        // Needs all the reels to exist, as it dereferences them, and must come before the check,
        // which reads the locks it sets.
        resume(*card);
        checkForBingo();
    });
}

// Sets the reels to their final state without spins or sounds. The order of the marks matters: a
// reel follows its latest mark until a match locks it, and ignores marks after that.
void SplRoom05CardView::resume(const SplRoom05CardModel& card) {
    // The marks in daub order, then the single free cells of the booster list in its order.
    auto marks = SplRoomCardData::rejoinedMarks(card, R::CELLS);
    for (const auto& [cellId, boosterId] : card.booster())
        if (cellId >= 0 && boosterId == PowerupTypes::BSTR_FCLL1) marks.push_back(cellId);
    // These cells are already used, so they are disabled.
    for (int cellId : marks)
        if (auto cell = getCellByPos(cellId)) cell->setEnabled(false);
    const auto reels = R::replay(_cardSymbol, _id, card.hidden(), marks);
    for (int c = 0; c < R::COLUMNS; ++c) {
        auto& reel = *_reels[static_cast<std::size_t>(c)];
        reel.setCurrentSymbol(reels[static_cast<std::size_t>(c)].symbol);
        reel.setLocked(reels[static_cast<std::size_t>(c)].locked);
    }
}

void SplRoom05CardView::checkForBingo() {
    // Claims at most once, and not when automatic bingo is off or the card has been cleaned up.
    if (!_autoBingo || _autoBingoCallMade || isCleaned() || !checkForAutoBingo()) return;
    _autoBingoCallMade = true;
    // The card is not on the screen yet: the claim goes out once its mediator listens.
    callAutoBingo();
}

void SplRoom05CardView::performAfterCellMark(int cellId) {
    if (!_initialized) return;
    core::Guard::reported([&] {
        auto card = _cardModel.lock();
        // Cell ids run down the columns: with five rows, cell 13 lies in column 2.
        const int column = cellId / R::ROWS;
        if (card && column >= 0 && column < R::COLUMNS) {
            auto& reel = *_reels[static_cast<std::size_t>(column)];
            // A locked reel keeps its target symbol, so further marks in its column do not spin
            // it.
            if (!reel.locked()) {
                const bool match = card->isTargetCell(cellId);
                if (match) dispatchContextEvent(std::make_shared<core::SoundPlayEvent>(SOUND_MATCH));
                reel.spinTo(card->cellSymbol(cellId), match);
            }
        }
    });
    // Runs even when the reel is locked, so that the base handles the mark in either case.
    SplRoomCardView::performAfterCellMark(cellId);
}

bool SplRoom05CardView::checkForAutoBingo() {
    if (!_initialized) return false;
    // A reel that was never made counts as not locked, so an incomplete card cannot claim.
    return std::all_of(_reels.begin(), _reels.end(), [](const auto& reel) { return reel && reel->locked(); });
}

void SplRoom05CardView::postAlign() {
    // Even ids move 5 pixels left and odd ids 5 right. The shift is added to the current x, so
    // calling this again without a new alignment would move the card further.
    setX(x() + (_id % 2 == 0 ? -CARD_SHIFT : CARD_SHIFT));
}

void SplRoom05CardView::cleanUp() {
    // The reels are cleaned up while the card's art still stands, before the base cleanUp.
    for (auto& reel : _reels)
        if (reel) reel->cleanUp();
    if (_cardSymbolReel) _cardSymbolReel->cleanUp();
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
