/*
 * Compares the held state of the login bonus with a player id kept in the local store, then either
 * completes quietly or adds up three bonus amounts and queues a popup. Every path ends in
 * BingoCommand::execute(). The advert trigger is sent later, from the popup's close callback.
 */
#include "bingo/commands/store/CmdAppCheckLoginBonus.h"

#include <cmath>

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/PopupLoginBonus.h"
#include "bingo/vo/popups/PopupVOLoginBonus.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/data/LocalSavedData.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdAppCheckLoginBonus, bingo::StartupClassNames::CmdAppCheckLoginBonus)

namespace bingo {

using platform::Value;

namespace {

// A missing or non-numeric value counts as 0.
int wholeNumber(double value) {
    // NaN and infinity must be caught before the cast, which is undefined for them; 12.9 gives 12.
    return std::isfinite(value) ? static_cast<int>(value) : 0;
}

}  // namespace

void CmdAppCheckLoginBonus::execute() {
    auto player = getInjectedInstance<BingoPlayer>();
    if (!player || player->xp() == 1) {
        BingoCommand::execute();
        return;
    }
    if (auto store = getInjectedInstance<core::LocalSavedData>()) {
        Value data = store->data();
        // The stored value is a player id and not a flag, so a mark left by another player does
        // not silence this one. This command reads or removes the mark but does not write it.
        const bool announced = data.get(KEY_HELD_BONUS_SHOWN).looseEquals(Value(player->id()));
        if (PopupLoginBonus::held(*player)) {
            if (announced) {
                log("The held login bonus was announced already");
                BingoCommand::execute();
                return;
            }
        } else if (announced) {
            // The bonus is no longer held, so the mark goes and the next held bonus can be
            // announced again.
            data.remove(KEY_HELD_BONUS_SHOWN);
            store->flush();
        }
    }
    auto vo = std::make_shared<PopupVOLoginBonus>();
    vo->bonusDefault = wholeNumber(player->getUserInfoNumber("base_bonus"));
    vo->bonusLevel = wholeNumber(player->getUserInfoNumber("lgn_bonus"));
    vo->bonusCollection = wholeNumber(player->getUserInfoNumber("cll_bonus"));
    vo->chipsReward = vo->bonusDefault + vo->bonusLevel + vo->bonusCollection;
    auto locale = getInjectedInstance<core::LocaleXML>();
    vo->topInfo = locale ? locale->msg("36") : std::string();
    // The close callback can run after this command has ended. It holds the dispatcher weakly, so
    // it neither keeps it alive nor calls one that is gone.
    std::weak_ptr<platform::events::EventDispatcher> bus = eventDispatcher();
    vo->setCloseCallback(nsVOSetterKey(), [bus] {
        if (auto live = bus.lock())
            live->dispatchEvent(std::make_shared<AdsEvent>(AdsEvent::TRIGGER_AD,
                                                           std::make_shared<AdsEventVO>(AdsEventVO::TRIGGER_LOGIN)));
    });
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupLoginBonus>(), vo, false)));
    BingoCommand::execute();
}

}  // namespace bingo
