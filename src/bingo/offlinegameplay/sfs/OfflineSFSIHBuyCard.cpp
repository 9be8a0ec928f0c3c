/*
 * Checks a purchase, has the manager set up a new round and passes the card count on to it.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSIHBuyCard.h"

#include "bingo/offlinegameplay/sfs/OfflineBingoSFSManager.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/offlinegameplay/sfs/OfflineSFSSavedDataState.h"

namespace bingo {

void OfflineSFSIHBuyCard::process(const platform::Value& fields) {
    const int cards = intField(fields, "cards");
    // Checked before initNewGame(), so a refused count leaves the present round untouched.
    if (cards < 1 || cards > OfflineSFSSavedDataState::MAX_CARDS) {
        host().log("Card count out of range, so ignoring the purchase");
        return;
    }
    // A new round would drop the running one unpaid.
    if (const OfflineSFSBingoGame* running = game(); running != nullptr && running->isRunning()) {
        host().log("A round is running, so ignoring the purchase");
        return;
    }
    _manager.initNewGame(false);
    // The round is fetched again because initNewGame() may have replaced the one looked at above,
    // and without a round nothing is bought.
    if (OfflineSFSBingoGame* round = game()) {
        platform::Value request = platform::Value::object();
        request.set("cards", cards);
        round->buyCards(request);
    }
}

}  // namespace bingo
