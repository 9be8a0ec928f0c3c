/*
 * Carries the login bonus popup from registration to the paid claim. Registration asks for the
 * login bonus cache, the callback of that step has the popup art ensured, and only then is the
 * popup set up and listened to. A claim click removes the listener and sends a server call; the
 * answer updates the player and puts a chips event and a log record on the event bus. The two
 * setup callbacks use the mediator and so test _alive first, while the claim callback works
 * without it.
 */
#include "bingo/view/popups/PopupLoginBonusMediator.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/models/reward/Reward.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/PopupArt.h"
#include "bingo/view/popups/PopupLoginBonus.h"
#include "bingo/vo/logger/LoggerTypeLoginBonusVO.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/utils/Formatting.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupLoginBonusMediator, "com.torvik.bingo.view.popups::PopupLoginBonusMediator")

namespace bingo {

using platform::Value;

void PopupLoginBonusMediator::onRegister() {
    BingoPopupMediator::onRegister();
    std::weak_ptr<int> weak = _alive;
    auto bus = eventDispatcher();
    auto pool = assetsClassPool;
    dispatch(std::make_shared<AssetsCacheEvent>(
        AssetsCacheEvent::TYPE_LOGIN_BONUS, platform::Callback([this, weak, bus, pool] {
            // Tested here and again in the inner callback, because the mediator can go away during
            // either wait and both lambdas use this.
            if (weak.expired()) return;
            PopupArt::ensure(bus, pool, PopupArt::GENERAL_POPUPS_ASSET,
                             {{"RsPC_PopupDailyBonus", AssetsKeys::POPUP_LOGIN_BONUS}}, [this, weak] {
                                 if (!weak.expired()) initView();
                             });
        })));
}

void PopupLoginBonusMediator::initView() {
    auto popup = std::dynamic_pointer_cast<PopupLoginBonus>(_popup);
    if (!popup) return;
    // The id lets claimListener() or cleanUp() take the listener off again; 0 stands for none
    // attached.
    _claimListener =
        popup->addEventListener(PopupLoginBonus::CLAIM_CLICK, [this](platform::events::Event&) { claimListener(); });
    popup->init();
    if (auto tip = collectionTip(); !tip.empty()) popup->setTip(tip);
}

// Returns at the first collection that qualifies, in list order. Level 1 decides whether it
// qualifies, but the number shown comes from the current level: a bonus of 5 there puts "5" in
// place of %n%, and no current level or no bonus value puts "0".
std::string PopupLoginBonusMediator::collectionTip() const {
    auto player = getInjectedInstance<BingoPlayer>();
    auto locale = getInjectedInstance<core::LocaleXML>();
    if (!player || !player->collections() || !locale) return {};
    for (const auto& collection : player->collections()->roomCollections()) {
        if (!collection || !collection->available()) continue;
        auto first = collection->getLevel(1);
        if (!first || first->completed() || !first->rewards().has(Reward::TYPE_COLLECTION_BONUS)) continue;
        auto current = collection->currentLevel();
        const Value bonus = current ? current->rewards().get(Reward::TYPE_COLLECTION_BONUS) : Value();
        std::string tip = core::Formatting::replacedOnce(locale->msg("40"), "%rmname%", collection->name());
        return core::Formatting::replacedOnce(tip, "%n%", bonus.isNullish() ? "0" : bonus.toString());
    }
    return {};
}

void PopupLoginBonusMediator::claimListener() {
    // Taking the listener off before the call goes out makes the claim one-shot: a second click
    // sends no second request.
    if (auto popup = _popup; popup && _claimListener) popup->removeEventListener(_claimListener);
    _claimListener = 0;
    auto popup = std::dynamic_pointer_cast<PopupLoginBonus>(_popup);
    auto vo = popup ? std::dynamic_pointer_cast<PopupVOLoginBonus>(popup->vo()) : nullptr;
    // Read now and captured by value, since the popup's data may be gone when the reply comes.
    const int levelBonus = vo ? vo->bonusLevel : 0;
    // The answer comes after the popup has gone: it holds on to the bus and the player only.
    std::weak_ptr<platform::events::EventDispatcher> bus = eventDispatcher();
    std::weak_ptr<BingoPlayer> weakPlayer = getInjectedInstance<BingoPlayer>();
    platform::Callback paid([bus, weakPlayer, levelBonus](const Value& reply) {
        auto player = weakPlayer.lock();
        // Stored even when no chips were paid. The value is multiplied by 1000 as a double, so a
        // reply of 3600 is stored as 3600000.
        if (player) player->setLoginBonusTimeLeft(nsModelSetterKey(), reply.get("bonus_time_left").toInt() * 1000.0);
        auto live = bus.lock();
        const int chips = reply.get("chips_paid").toInt();
        // A zero or negative amount produces neither the chips event nor the log record.
        if (!live || chips <= 0) return;
        live->dispatchEvent(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_CHIPS, chips));
        auto record = std::make_shared<LoggerTypeLoginBonusVO>();
        record->chipsGained = chips;
        record->levelBonusGained = levelBonus;
        live->dispatchEvent(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_LOGIN_BONUS, record));
    });
    dispatch(std::make_shared<core::AMFServerCallEvent>("Progress.rwdBonus", Value::object(), paid));
}

void PopupLoginBonusMediator::cleanUp() {
    // Covers a popup that goes without a claim; after a claim the id is already 0 and nothing is
    // removed twice.
    if (auto popup = _popup; popup && _claimListener) popup->removeEventListener(_claimListener);
    _claimListener = 0;
    BingoPopupMediator::cleanUp();
}

}  // namespace bingo
