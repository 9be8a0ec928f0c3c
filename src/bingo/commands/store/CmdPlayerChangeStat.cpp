/*
 * Reads type and qty from the event data and hands the amount to the matching setter of the
 * injected player. Without an event, its data or a player nothing changes, and the command still
 * completes.
 */
#include "bingo/commands/store/CmdPlayerChangeStat.h"

#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdPlayerChangeStat, "com.torvik.bingo.commands.store::CmdPlayerChangeStat")

namespace bingo {

void CmdPlayerChangeStat::execute() {
    const auto change = eventAs<core::GameEvent>();
    const auto player = getInjectedInstance<BingoPlayer>();
    if (change && change->eventData() && player) {
        const auto& data = change->eventData()->data();
        const int qty = data.get("qty").toInt();
        const auto key = nsModelSetterKey();
        switch (data.get("type").toInt()) {
            case PlayerStatChangeEvent::TYPE_CHIPS:
                // Despite the name of the setter, qty is a change and not a new total:
                // CmdStoreMakePurchase sends -50 to take a price of 50, and 50 to give it back.
                player->setChips(key, qty);
                break;
            case PlayerStatChangeEvent::TYPE_COINS:
                player->setCoins(key, qty);
                break;
            case PlayerStatChangeEvent::TYPE_BOOSTERS:
                player->setBoosters(key, qty);
                break;
            case PlayerStatChangeEvent::TYPE_XP:
                player->setXP(key, qty);
                break;
            case PlayerStatChangeEvent::TYPE_KEYS:
                player->setKeys(key, qty);
                break;
            default:
                break;
        }
    }
    BingoCommand::execute();
}

}  // namespace bingo
