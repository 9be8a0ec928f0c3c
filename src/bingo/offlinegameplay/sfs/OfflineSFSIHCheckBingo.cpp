/*
 * Decides whether the user's claim on a card is a bingo, books the result and answers the client.
 * process() tries the instant bingo first and the room's own winning rule second. A win changes
 * the card, the round's counts and the saved state, is answered, and is then announced through the
 * round's callBingo(). A failed claim on a card still active adds to its bad bingos and ends with
 * the answer.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSIHCheckBingo.h"

#include <algorithm>

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "rules/BingoRoundRules.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/offlinegameplay/sfs/OfflineSFSSavedDataState.h"
#include "rules/offlinegameplay/sfs/OfflineSFSStore.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/RomanceRoomRules.h"

namespace bingo {

bool OfflineSFSIHCheckBingo::hasInstantBingo() const {
    const auto& boosters = _card->boosters();
    // The booster alone does not win; the cell it was placed on must be marked as well.
    return std::any_of(boosters.begin(), boosters.end(), [this](const OfflineSFSBoosterPlacement& b) {
        return b.id == PowerupTypes::BSTR_INSTB && _card->hasMarked(b.pos);
    });
}

// Besides testing, this records the winning pattern on the card. After an instant bingo it is not
// run, so no pattern is recorded then.
bool OfflineSFSIHCheckBingo::hasPatternBingo() {
    const platform::Value config = host().roomConfig();
    if (config.get("package").toString() == RomanceRoomRules::PACKAGE) {
        // The romance room wins by its figures, with the steps its configuration gives.
        const int target = RomanceRoomRules::target(config);
        if (target < 1) host().log("[OfflineSFSIHCheckBingo] - the room gives no daubsPerCharacter: no bingo");
        return RomanceRoomRules::bothArrived([this](int pos) { return _card->hasMarked(pos); }, target);
    }
    const std::vector<OfflineSFSPattern> patterns = host().roomPatterns();
    std::vector<std::vector<int>> cells;
    for (const OfflineSFSPattern& pattern : patterns) {
        cells.push_back(pattern.cells);
    }
    const auto bingo =
        BingoRoundRules::findBingo(host().roomXmlId(), cells, [this](int pos) { return _card->hasMarked(pos); });
    // A bingo can be valid without a pattern index, and then there is nothing to record. The index
    // fits patterns because cells was filled in the same order.
    if (bingo.valid && bingo.pattern >= 0) {
        _card->pushBingoPattern(patterns[static_cast<std::size_t>(bingo.pattern)]);
    }
    return bingo.valid;
}

void OfflineSFSIHCheckBingo::process(const platform::Value&) {
    OfflineSFSBingoGame& round = *game();
    OfflineSFSGameStateVO& state = round.state();
    // A card wins once a round.
    const bool valid = _card->isActive() && (hasInstantBingo() || hasPatternBingo());
    // The rank is set before the chips, which are worked out from it. Clearing the active flag is
    // what makes any later claim on this card fail.
    if (valid) {
        _card->setIsActive(false);
        _card->setRank(round.nextRank());
        _card->setBingoCount(_card->bingoCount() + 1);
        _card->addChips(BingoRoundRules::bingoChips(round.meta().cardCost(), _card->rank()));
        // Bots draw on the same stock and may have emptied it; the user still wins then, and the
        // count stays at 0.
        state.bingosLeft = std::max(state.bingosLeft - 1, 0);
        ++state.userBingosCount;
        if (OfflineSFSSavedDataState* saved = round.stateCache()) {
            saved->setCardActiveFlag(_card->id(), false);
            saved->setUserBingosCount(state.userBingosCount);
            saved->setBingosLeft(state.bingosLeft);
        }
        if (isInstantBingoRequest()) {
            _card->pushCollectionItem(14);
        }
        round.saveCardProgress(*_card);
        // The flush waits until the card's progress has been handed over for saving as well.
        if (OfflineSFSSavedDataState* saved = round.stateCache()) {
            saved->flush();
        }
    } else if (_card->isActive()) {
        // Only an active card collects bad bingos; claiming again on a card that has won changes
        // nothing and is answered with bingo 0 and its earlier rank.
        _card->setBadBingoCount(_card->badBingoCount() + 1);
        round.saveCardProgress(*_card);
    }

    platform::Value reply = platform::Value::object();
    reply.set("bingo", valid ? 1 : 0);
    reply.set("rank", _card->rank());
    reply.set("cid", _card->id());
    reply.set("tot_bBingo", _card->badBingoCount());
    reply.set("tot_gBingo", _card->bingoCount());
    reply.set("lstCollId", valid ? 10 : -1);
    reply.set("cdStus", 1);
    sendMsgToClient(core::SFSProConstants::AEVT_CHCk_BNGO, reply);
    if (!valid) {
        return;
    }

    const OfflineSFSPlayerInfo player = host().player();
    // Passes the rank the card already holds, since another nextRank() would use up one more
    // place.
    round.callBingo(player.id, player.name, player.netUserId, _card->rank());
    const std::string count = std::to_string(state.userBingosCount);
    if (player.isNewPlayer()) {
        host().logTutorialStep("Tut.5. Bingo");
    } else if (player.xp > 1 && player.level == 1) {
        host().logTutorialStep("Tut.8.1. Bingo Count " + count);
    }
    if (host().roomXmlId() == "11" && host().appStore().data().get("FirstRoundOfDozaduvir").looseEquals(1)) {
        host().logTutorialStep("Tut.9.1. Bingo Count " + count);
    }
}

}  // namespace bingo
