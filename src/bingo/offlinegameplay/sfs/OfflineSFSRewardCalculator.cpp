/*
 * Closes a round in three stages: it adds room-specific collection items to winning cards, totals
 * all cards into one summary, and sends the result out. The server report and the client message
 * are both built from that summary, so they carry the same totals. Without a current game nothing
 * is sent and the end of the game is not raised.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSRewardCalculator.h"

#include "bingo/offlinegameplay/sfs/OfflineBingoSFSManager.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSGameSummaryVO.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo {

void OfflineSFSRewardCalculator::calculate(int gameId) {
    OfflineSFSBingoGame* game = _manager.game();
    if (game == nullptr) {
        return;
    }
    OfflineSFSGameSummaryVO summary;
    summary.userGameId = gameId;
    summary.stateGameId = gameId;
    summary.boostersUsed = game->boostersUsed();

    const std::string room = host().roomXmlId();
    // Runs before the totals because the second loop reads the collection items added here.
    for (OfflineSFSCardData& card : game->cards()) {
        if (card.bingoCount() > 0) {
            if (room == "11") {
                card.pushCollectionItem(4);
            } else if (room == "16") {
                card.pushCollectionItem(card.itemId());
            }
        }
    }

    for (const OfflineSFSCardData& card : game->cards()) {
        summary.xp += card.collectedXP();
        summary.chips += card.collectedChips();
        summary.coins += card.collectedCoins();
        summary.chest += card.collectedChest();
        const auto& patterns = card.bingoPatterns();
        const auto& items = card.collectionItems();
        if (!patterns.empty()) {
            // Items are matched to bingo patterns by index and the shorter list sets the limit: 3
            // patterns with 2 items count 2. The map key comes from the pattern.
            for (std::size_t i = 0; i < patterns.size() && i < items.size(); ++i) {
                summary.collItems.push_back(items[i]);
                summary.addItemMap(patterns[i].itemMap);
            }
        } else {
            // A card without a bingo pattern still hands in its items, with a key made from the
            // number: item 7 counts under "itm_7".
            for (int item : items) {
                summary.collItems.push_back(item);
                summary.addItemMap("itm_" + std::to_string(item));
            }
        }
        // A rank of -1 means the card has none, so ranks can be shorter than the card list.
        if (card.rank() != -1) {
            summary.ranks.push_back(card.rank());
        }
    }

    platform::Value report = platform::Value::object();
    report.set("room_id", platform::Value(room).toInt());
    report.set("rwd_chips", summary.chips);
    report.set("rwd_xp", summary.xp);
    report.set("rwd_coins", summary.coins);
    report.set("rwd_chest", summary.chest);
    report.set("deduct_bst", summary.boostersUsed);
    const bool items = !summary.collItems.empty();
    report.set("coll_data", items ? 1 : 0);
    if (items) {
        // Each item key becomes a field of its own in the report, next to the fixed ones.
        for (const auto& [key, count] : summary.collItemsMaps) {
            report.set(key, count);
        }
    }
    host().sendToServer(core::SFSProConstants::AEVT_DUMMY_UPDTE, report);
    sendMsgToClient(core::SFSProConstants::AEVT_GAME_RWDS, summary.getObject());
    // Raised last, after both messages have been handed over.
    host().raiseEndGame();
}

}  // namespace bingo
