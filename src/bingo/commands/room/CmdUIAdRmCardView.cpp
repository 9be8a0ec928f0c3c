/*
 * Makes one view for each card in the room model, prepares it and hands it to the game screen
 * under the card's index, then has the screen align them all. It needs the model filled and the
 * game screen in place, which CmdGmJoinGame sees to before sending the event. The start sounds are
 * sent after the views are done.
 */
#include "bingo/commands/room/CmdUIAdRmCardView.h"

#include <exception>

#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/room/ICardView.h"
#include "bingo/vo/room/VOPlayGameSound.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdUIAdRmCardView, "com.torvik.bingo.commands.room::CmdUIAdRmCardView")

namespace bingo {

void CmdUIAdRmCardView::run() {
    if (!event || event->type() != BingoRoomEvent::ADD_CARDS_VIEWS || !_model) return;
    trace("cmdAddCrdsVw");
    const auto& cards = _model->cards();
    trace("cmdAddCrdsVwBeforeLoop_" + std::to_string(cards.size()));
    auto* screen = _view ? _view->gameScreen() : nullptr;
    bool anyBooster = false;
    core::Guard::reported([&] {
        const auto pool = getInjectedInstance<core::AssetsClassPool>();
        const auto player = getInjectedInstance<BingoPlayer>();
        // Stays null without a player or collections, and the cards are handed that null.
        const auto collection =
            player && player->collections() ? player->collections()->getRoomCollection(_model->xmlId()) : nullptr;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            auto view = makeView(RoomModel::CLASS_CARD_VIEW);
            auto* card = dynamic_cast<ICardView*>(view.get());
            // Throwing leaves the whole block, so the remaining cards and the alignment are
            // skipped, not just this card.
            if (!card) throw std::runtime_error("the card view class makes no card");
            // Given before init(), so that the collection is already there when the card is set
            // up.
            card->setRoomCollection(collection);
            card->init(_model, pool, cards[i]);
            trace("cmdAddCrdsCrdInit_" + std::to_string(i));
            // Without a screen the views are still made and set up, but not placed.
            if (screen) screen->addCard(static_cast<int>(i), view);
            if (!cards[i]->booster().empty()) anyBooster = true;
        }
        trace("cmdAddCrdsCrdsInitDone");
        if (screen) screen->alignCards();
        trace("cmdAddCrdsCrdsAlign");
    });
    // One sound serves for all cards together: three boosted cards still play it once.
    if (anyBooster) dispatch(std::make_shared<core::SoundPlayEvent>(SOUND_CARD_BOOSTERS));
    dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PLAY_SOUND,
                                              std::make_shared<VOPlayGameSound>(VOPlayGameSound::GAME_START_GOODLUCK)));
}

}  // namespace bingo
