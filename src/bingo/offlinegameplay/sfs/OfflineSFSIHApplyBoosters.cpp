/*
 * Uses up the round's held booster: OfflineSFSBoostersPlace works out the positions, and this
 * handler copies them to the cards, the saved state and the reply. The three must carry the same
 * placements, so all are filled in one loop.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSIHApplyBoosters.h"

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSBoostersPlace.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/offlinegameplay/sfs/OfflineSFSSavedDataState.h"
#include "rules/offlinegameplay/sfs/OfflineSFSUtils.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo {

void OfflineSFSIHApplyBoosters::process(const platform::Value&) {
    OfflineSFSBingoGame& round = *game();
    const int booster = round.state().booster;
    if (booster < 1) {
        host().log("No booster held, so ignoring the booster use");
        return;
    }
    // Must live until the loop ends, because placements and extras are references to what its
    // placer holds.
    OfflineSFSBoostersPlace placing(host(), round);
    const auto& placements = placing.place(booster);
    const auto& extras = placing.extraData();
    OfflineSFSSavedDataState* saved = round.stateCache();
    platform::Value reply = platform::Value::object();
    for (std::size_t i = 0; i < placements.size(); ++i) {
        OfflineSFSCardData* card = round.getCard(static_cast<int>(i));
        if (card == nullptr) {
            continue;
        }
        // The two lists run in parallel: extras[i][k] belongs to placements[i][k]. The reply is
        // keyed by card index, and an index without a card gets no entry.
        reply.set(std::to_string(i), OfflineSFSUtils::cardBoostersToArray(placements[i], extras[i]));
        card->setActiveCardBooster(booster);
        for (std::size_t k = 0; k < placements[i].size(); ++k) {
            const OfflineSFSBoosterPlacement& p = placements[i][k];
            if (saved != nullptr) {
                saved->pushBoosterPos(static_cast<int>(i), p.type, p.id, p.pos);
            }
            card->pushBooster(p.type, p.id, p.pos, extras[i][k]);
        }
    }
    // The booster is recorded once per use, not per card, and a single flush follows all the
    // positions.
    if (saved != nullptr) {
        saved->pushBooster(booster);
        saved->flush();
    }
    round.useBooster();
    sendMsgToClient(core::SFSProConstants::AENT_APLY_BSTR, reply);
}

}  // namespace bingo
