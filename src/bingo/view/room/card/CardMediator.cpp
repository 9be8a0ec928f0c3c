/*
 * Stands between one card's view and the room's data and server messages. A view event comes in,
 * the card model is looked up by the view's id, and the outcome goes out as a message, a mark in
 * the model and a change in the view. A bingo call also starts a timer, which ends with the
 * matching reply, the timeout or cleanup. Listeners added on registration are kept by id, because
 * cleanup has to take off the same ones.
 */
#include "bingo/view/room/card/CardMediator.h"

#include "bingo/events/BingoCardEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/vo/logger/LoggerTypeEnterRoomVO.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/services/sfs/SFSProConstants.h"

BINGO_REGISTER_CLASS(bingo::CardMediator, "com.torvik.bingo.view.room.card::CardMediator")

namespace bingo {

using platform::Value;

void CardMediator::onRegister() {
    BingoMediator::onRegister();
    _cardView = std::dynamic_pointer_cast<CardView>(_view);
    if (!_cardView) return;
    _viewListeners.push_back(_cardView->addEventListener(BingoCardEvent::CELL_DAUB, [this](platform::events::Event& e) {
        if (auto* event = dynamic_cast<core::GameEvent*>(&e)) cellDaubListener(event->eventDataAs<VONumberDaub>());
    }));
    _viewListeners.push_back(
        _cardView->addEventListener(BingoCardEvent::DRAW_5_CELL_DAUB, [this](platform::events::Event& e) {
            if (auto* event = dynamic_cast<core::GameEvent*>(&e))
                darw5CellDaubListener(event->eventDataAs<VONumberDaub>());
        }));
    _viewListeners.push_back(_cardView->addEventListener(BingoCardEvent::BINGO_CALL,
                                                         [this](platform::events::Event&) { bingoCallListener(); }));
    // This listener sits on the mediator, not on the view, so a reply meant for another card can
    // arrive here too; the handler sorts them by cid.
    _ackListener = addEventListener(core::BingoSFSEvent::ACK_BINGO_CALL,
                                    [this](platform::events::Event& e) { bingoCallAckListener(e); });
    // A subclass that wants free-cell messages has to set the flag before this runs, since the
    // cells are walked once, here.
    if (_sendCmdOnFreeCell) {
        for (const auto& column : _cardView->cells(nsViewSetterKey())) {
            for (const auto& cell : column) {
                CellView* raw = cell.get();
                _cellListeners.emplace_back(
                    cell, cell->addEventListener(CellView::FREECELL_DAUB, [this, raw](platform::events::Event&) {
                        cellFreecelDaubListener(*raw);
                    }));
            }
        }
    }
}

// The view's id doubles as the index into the room's list: with four cards, id 3 finds the last
// one and id 4 gives null, as does a missing room or view.
std::shared_ptr<CardModel> CardMediator::cardModel() const {
    auto room = getInjectedInstance<RoomModel>();
    if (!room || !_cardView || _cardView->id() < 0) return nullptr;
    const auto& cards = room->cards();
    auto index = static_cast<std::size_t>(_cardView->id());
    return index < cards.size() ? cards[index] : nullptr;
}

void CardMediator::cellFreecelDaubListener(CellView& cell) {
    auto card = cardModel();
    if (!card || card->hasMarked(cell.id())) return;
    card->addMarkedNum(nsModelSetterKey(), cell.id(), cell.value());
    // Unlike a daub's, a free cell's seq counts the card's marks with this one.
    const int seq = static_cast<int>(card->markedNumbers().size());
    _cardView->updateBingoReady(nsViewSetterKey(), *card);
    Value params = Value::object();
    params.set("cid", _cardView->id());
    params.set("pos", cell.id());
    params.set("seq", seq);
    params.set("markWild", false);
    dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AEVT_DAUB_FCELL, params));
}

void CardMediator::bingoCallAckListener(platform::events::Event& e) {
    auto* event = dynamic_cast<core::GameEvent*>(&e);
    if (!event || !_cardView) return;
    const Value& reply = event->eventData()->data();
    // The null test refuses a reply without a cid whatever toInt makes of it, so it can't pass for
    // card 0. Returning before stopReplyTimer keeps this card's wait running when the answer
    // belongs to another.
    if (reply.get("cid").toInt() != _cardView->id() || reply.get("cid").isNullish()) return;
    stopReplyTimer();
    // Only a numeric 0 ends the card; a reply without cdStus goes on to the bingo result.
    if (reply.get("cdStus").isNumber() && reply.get("cdStus").toInt() == 0) {
        _cardView->freezeCardForEnd(nsViewSetterKey());
        return;
    }
    Value bingo = reply.get("bingo");
    if (bingo.isNumber() && bingo.toNumber() == 0) {
        _cardView->freezeCardForBadBingo(nsViewSetterKey());
    } else if (bingo.isNumber() && bingo.toNumber() == 1) {
        // rank counts from 0, so rank 0 is shown as place 1.
        int place = reply.get("rank").toInt() + 1;
        _cardView->playBingoAnim(nsViewSetterKey(), place);
        _cardView->postBingoAction(nsViewSetterKey(), place);
        auto room = getInjectedInstance<RoomModel>();
        dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_BINGO,
                                               std::make_shared<LoggerTypeEnterRoomVO>(room ? room->id() : "")));
    } else {
        // An answer that is neither a win nor a miss leaves the card able to call again.
        _cardView->bingoCallUnanswered(nsViewSetterKey());
    }
}

void CardMediator::bingoCallListener() {
    if (!_cardView) return;
    _cardView->setBingoBtnEnable(nsViewSetterKey(), false);
    makeBingoCall();
    auto player = getInjectedInstance<BingoPlayer>();
    if (player && player->xp() == 1) _cardView->isBingoForNewUser = true;
}

void CardMediator::makeBingoCall() {
    auto card = cardModel();
    if (!card) return;
    dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AEVT_CHCk_BNGO,
                                                         card->getDataForBingoCall().getObject()));
    // An earlier wait is dropped first, so at most one timer is pending for the card.
    stopReplyTimer();
    if (auto* host = platform::host::Host::current()) {
        std::weak_ptr<CardView> view = _cardView;
        // The lambda uses this, so cleanUp has to cancel the timer before the mediator goes. The
        // view is held weakly and isn't kept alive by the wait.
        _replyTimer = host->setTimeout(BINGO_REPLY_TIMEOUT_MS, [this, view] {
            // Cleared first, so a later stopReplyTimer doesn't cancel an id that has already
            // fired.
            _replyTimer = 0;
            if (auto card = view.lock()) card->bingoCallUnanswered(nsViewSetterKey());
        });
    }
}

void CardMediator::stopReplyTimer() {
    if (!_replyTimer) return;
    if (auto* host = platform::host::Host::current()) host->cancel(_replyTimer);
    _replyTimer = 0;
}

// Decides by the cell's present state. Say 42 is tapped before it is called on a card that allows
// this: it becomes UN_CALLED and nothing is sent. Once 42 is called, the next tap only lifts that
// daub, and the one after it makes the real one. A cell already daubed as called ignores taps.
void CardMediator::cellDaubListener(const std::shared_ptr<VONumberDaub>& vo) {
    if (!vo || !_cardView) return;
    auto room = getInjectedInstance<RoomModel>();
    auto card = cardModel();
    if (!room || !card) return;
    auto cell = _cardView->getCellByValue(vo->value());
    if (!cell) return;
    const bool called = room->hasNumberCalled(vo->value());
    switch (cell->daubState()) {
        case CellView::DAUB_TYPE_UNDAUBD:
            if (called || vo->isWild()) {
                cell->setEnabled(false);
                cell->playXPAnim(room->xp(), !room->flyingXPEnabled());
                makeDaubCall(vo);
                if (vo->isWild()) cell->dispatchMarkEvent();
            }
            // An uncalled number gets past this test only when the card allows it, and then
            // without the message and mark made above.
            if (called || card->allowUnCalledNumberDaub() || vo->isWild()) {
                _cardView->daub(vo->colIndex(), vo->rowIndex(),
                                called || vo->isWild() ? CellView::DAUB_TYPE_CALLED : CellView::DAUB_TYPE_UN_CALLED,
                                vo->isWild());
            }
            break;
        case CellView::DAUB_TYPE_UN_CALLED:
            _cardView->daub(vo->colIndex(), vo->rowIndex(), CellView::DAUB_TYPE_UNDAUBD);
            break;
        default:
            break;
    }
}

void CardMediator::darw5CellDaubListener(const std::shared_ptr<VONumberDaub>& vo) {
    if (!vo) return;
    // A free cell already reported this mark: one message per mark.
    if (auto card = cardModel(); card && card->hasMarked(vo->cellId())) return;
    // Only the message and the mark are made here; the view's own drop animation looks after the
    // cell.
    makeDaubCall(vo);
}

void CardMediator::makeDaubCall(const std::shared_ptr<VONumberDaub>& vo) {
    auto card = cardModel();
    if (!card) return;
    // makeSFSCall governs the message alone; the mark, the button and the event below follow
    // either way.
    if (vo->makeSFSCall()) {
        Value params = Value::object();
        params.set("cid", card->id());
        params.set("pos", vo->cellId());
        // Counted before this mark is added: with three marks on the card the message says 3,
        // where the free-cell path would say 4.
        params.set("seq", static_cast<int>(card->markedNumbers().size()));
        params.set("markWild", vo->isWild());
        dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AEVT_DAUB_CELL, params));
    }
    card->addMarkedNum(nsModelSetterKey(), vo->cellId(), vo->value());
    if (_cardView) _cardView->updateBingoReady(nsViewSetterKey(), *card);
    dispatch(std::make_shared<BingoCardEvent>(BingoCardEvent::CELL_DAUB, vo));
}

void CardMediator::cleanUp() {
    stopReplyTimer();
    for (auto& [cell, id] : _cellListeners) {
        // Cells are held weakly, so one that is already gone is skipped.
        if (auto c = cell.lock()) c->removeEventListener(id);
    }
    _cellListeners.clear();
    if (_ackListener) removeEventListener(_ackListener);
    _ackListener = 0;
    if (_cardView) {
        for (auto id : _viewListeners)
            _cardView->removeEventListener(id);
    }
    _viewListeners.clear();
    // Let go only after its listeners are off, as the loop above still needs it.
    _cardView.reset();
    BingoMediator::cleanUp();
}

}  // namespace bingo
