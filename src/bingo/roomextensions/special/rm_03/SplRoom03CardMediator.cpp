/*
 * Turns a gem cell's mark into a row of model marks and one server command. The view's CELL_DAUB
 * event leads to cellDaubListener, which marks the row's open cells in the card model, refreshes
 * the bingo state and sends the list.
 */
#include "bingo/roomextensions/special/rm_03/SplRoom03CardMediator.h"

#include "core/events/GameEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/Guard.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/GemRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom03CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_03::SplRoom03CardMediator")

namespace bingo {

using platform::Value;

void SplRoom03CardMediator::onRegister() {
    CardMediator::onRegister();
    _gemView = std::dynamic_pointer_cast<SplRoom03CardView>(_cardView);
    // With a view of another class no listener is added, and the methods below do nothing for it.
    if (!_gemView) return;
    _daubListener = _gemView->addEventListener(SplRoom03CardView::CELL_DAUB, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<core::GameEvent*>(&e);
        if (event && event->eventData()) cellDaubListener(event->eventData()->data().toInt());
    });
    // Called after the listener is in place, so that marks reported from here on are heard.
    _gemView->mediatorReady();
}

void SplRoom03CardMediator::cellDaubListener(int cellId) {
    core::Guard::logged([&] {
        auto cell = _gemView ? _gemView->gemCell(cellId) : nullptr;
        auto card = cardModel();
        // The view reports plain cells too, so they are dropped here, as are marks on a card that
        // is no longer active.
        if (!cell || !card || cell->gemType() <= 0 || !_gemView->active()) return;
        dispatch(std::make_shared<core::SoundPlayEvent>(SOUND_BLAST));
        Value positions = Value::array(), sequence = Value::array();
        for (int id : GemRoomRules::rowCells(cellId)) {
            auto other = _gemView->gemCell(id);
            if (!other || card->hasMarked(id)) continue;
            positions.push(id);
            // Read before the cell joins, so it is the cell's own place in the sequence: with six
            // cells in, the next two get 6 and 7. Both arrays stay parallel.
            sequence.push(static_cast<int>(card->daubSequences().size()));
            card->addMarkedNum(nsModelSetterKey(), id, other->value());
        }
        if (positions.length() == 0) return;
        _cardView->updateBingoReady(nsViewSetterKey(), *card);
        Value params = Value::object();
        params.set("cid", _gemView->id());
        params.set("valid_pos", cellId);
        params.set("jsdbdPos", positions);
        params.set("jsdbdSeq", sequence);
        dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AEVT_DAUB_SPECL, params));
    });
}

void SplRoom03CardMediator::cleanUp() {
    // The listener goes while _gemView is still held, before the base tears down.
    if (_gemView && _daubListener) _gemView->removeEventListener(_daubListener);
    _daubListener = 0;
    _gemView.reset();
    CardMediator::cleanUp();
}

}  // namespace bingo
