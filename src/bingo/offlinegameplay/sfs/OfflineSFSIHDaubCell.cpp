/*
 * Serves a daub request on the card the base class has already resolved. The position must lie on
 * the card and its number must pass the room rules, otherwise the request is logged and gets no
 * reply. A first mark adds experience, moves the daub counter, records the mark, pays the boosters
 * placed on that cell and saves the card. A repeated daub skips all of that and goes straight to
 * the reply.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSIHDaubCell.h"

#include <algorithm>
#include <cmath>

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "rules/BingoRoundRules.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo {

namespace {

// Valid for 1 to 3 only, since n - 1 indexes a three-entry table: 2 gives "2nd". The caller checks
// the range first.
std::string ordinal(int n) {
    static const char* const suffixes[] = {"st", "nd", "rd"};
    return std::to_string(n) + suffixes[n - 1];
}

}  // namespace

void OfflineSFSIHDaubCell::process(const platform::Value& fields) {
    OfflineSFSBingoGame& round = *game();
    const int pos = intField(fields, "pos");
    if (!_card->isOnCard(pos)) {
        host().log("Position off the card");
        return;
    }
    const int value = _card->getValueAt(pos);
    const bool wild = fields.get("markWild").toBool();
    const OfflineSFSGameStateVO& state = round.state();
    const bool allowed =
        BingoRoundRules::daubAllowed(value, wild, _card->activeCardBooster() == PowerupTypes::BSTR_WILDD,
                                     state.numberCallingHistory, state.draw5Numbers);
    if (!allowed) {
        host().log("Number not called");
        return;
    }

    // A cell that is already marked earns nothing a second time; the client still gets the
    // meter's state.
    if (!_card->hasMarked(pos)) {
        const OfflineSFSPlayerInfo& player = round.player();
        const int xp = round.meta().daubXP();
        // New players earn two and a half times the experience, rounded half up: 5 becomes 12.5
        // and is paid as 13.
        _card->addXP(player.isNewPlayer() ? static_cast<int>(std::floor(xp * 2.5 + 0.5)) : xp);
        round.incrementDaubCounter();
        _card->pushMarkedPos(pos, round.stateCache());
        const auto boosters = _card->boosters();
        for (const OfflineSFSBoosterPlacement& b : boosters) {
            // Several boosters can share the cell, so the loop goes on after a match and pays each
            // one.
            if (b.pos != pos) {
                continue;
            }
            if (b.id == PowerupTypes::BSTR_CHIPS) {
                _card->addChips(1);
            } else if (b.id == PowerupTypes::BSTR_COINS) {
                _card->addCoins(30);
            } else if (b.id == PowerupTypes::BSTR_CHEST) {
                _card->addChest(1);
                if (player.isNewPlayer()) {
                    host().showFlyingText("You Found a Chest");
                }
            }
        }
        // Saved after the mark and the booster rewards, so that the stored progress covers both.
        round.saveCardProgress(*_card);
        const int marks = static_cast<int>(_card->markedSeq().size());
        if (player.isNewPlayer() && marks >= 1 && marks <= 3) {
            host().logTutorialStep("Tut.4. " + ordinal(marks) + " Daub");
        }
    }

    platform::Value reply = platform::Value::object();
    reply.set("daub_cntr", state.daubCounter);
    reply.set("pos", pos);
    reply.set("cid", _card->id());
    reply.set("mrk_status", true);
    reply.set("booster", state.booster);
    // The mark's index in the card's sequence, as the game server numbers it.
    const auto& seq = _card->markedSeq();
    const auto at = std::find(seq.begin(), seq.end(), pos);
    reply.set("seq", static_cast<int>(at - seq.begin()));
    sendMsgToClient(core::SFSProConstants::AEVT_DAUB_CELL, reply);
}

}  // namespace bingo
