/*
 * Makes sure the art library behind a popup type is in the class pool, then calls the event's
 * callback. libraryOf() gives the settings id, the linkage names and the pool keys, and execute()
 * either finishes at once or starts a load. The load comes back through classesArrived() or
 * loadFailed(), and the detain counter keeps the command open until then. The loading animation
 * added before the load is removed in both of those methods. The callback runs for a type without
 * a library, one already pooled or a finished load, but not after a failure.
 */
#include "bingo/commands/app/CmdAppAssetsCache.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/events/BingoEvent.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/Log.h"
#include "platform/art/ArtClass.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdAppAssetsCache, bingo::StartupClassNames::CmdAppAssetsCache)

namespace bingo {

using platform::Value;

// Maps a popup type to its library. Each push pairs a linkage name in the library with the key its
// class is pooled under. The first key of a case has a special role: execute() takes its presence
// in the pool as proof that the whole library is loaded. It should therefore belong to that
// library alone, and no case may leave the list empty.
std::optional<CmdAppAssetsCache::PopupAssetFileData> CmdAppAssetsCache::libraryOf(int popupType) {
    using E = AssetsCacheEvent;
    using K = AssetsKeys;
    PopupAssetFileData data;
    switch (popupType) {
        case E::TYPE_STORE:
            data.id = "25";
            data.push("RsPC_PopupStore", K::POPUP_STORE);
            data.push("RsPC_PopupStore_Slot", K::POPUP_STORE_SLOT);
            data.push("RsPC_PopupStore_ChipsPacks", K::POPUP_STORE_PACK_CHIPS);
            data.push("RsPC_PopupStore_CoinsPacks", K::POPUP_STORE_PACK_COINS);
            data.push("RsPC_PopupStore_PPPacks", K::POPUP_STORE_PACK_PPS);
            data.push("RsPC_PopupStore_KeysPack", K::POPUP_STORE_PACK_KEYS);
            break;
        // Both types share one library, so loading it for either also serves the other.
        case E::TYPE_LEVELUP:
        case E::TYPE_LOGIN_BONUS:
            data.id = "75";
            data.push("RsPC_PopupBgType3_1024", K::POPUP_BG_TYPE_3);
            data.push("RsPC_PopupLevelup", K::POPUP_LEVELUP);
            data.push("RsPC_PopupDailyBonus", K::POPUP_LOGIN_BONUS);
            data.push("RspC_PopupSpecialLevelup", K::POPUP_SPECIAL_LEVELUP);
            break;
        // Settings and collection share a library too, and it brings the achievement and pattern
        // art with it.
        case E::TYPE_SETTINGS:
        case E::TYPE_COLLECTION:
            data.id = "26";
            data.push("RsPC_PopupBgType1_1024", K::POPUP_BG_TYPE_1);
            data.push("RsPC_PopupBgType2_1024", K::POPUP_BG_TYPE_2);
            data.push("RsPC_PopupCollections_1_1024", K::POPUP_COLLECTION);
            data.push("RsPC_PopupCollectionPatternSlot_1024", K::POPUP_COLLECTION_SLOT);
            data.push("RsPC_PopupAchievement_1_1024", K::POPUP_ACHIEVEMENT);
            data.push("RsPC_PopupAchievement_Slot_1024", K::POPUP_ACHIEVEMENT_SLOT);
            data.push("RsPC_PopupPattern", K::POPUP_PATTERN);
            data.push("RsPC_PopupPattern_Slot", K::POPUP_PATTERN_SLOT);
            data.push("RsPC_PopupSettings_1", K::POPUP_SETTINGS_1);
            break;
        case E::TYPE_GAME_SUMMARY:
            data.id = "24";
            data.push("RsPC_Popup_GameSummary", K::POPUP_GAMESUMMARY);
            data.push("RsPC_GameSummaryChestAnim", K::POPUP_GAMESUMMARY_CHEST);
            break;
        // The room's card, calling ball and side panel art all come in one load, with K::CARD as
        // the key that marks it as present.
        case E::TYPE_ROOM:
            data.id = "22";
            data.push("RsPC_Card_1", K::CARD);
            data.push("RsPC_NumberCell_1", K::NUMBER_CELL);
            data.push("RsPC_Dauber_1", K::DAUBER);
            data.push("RsPC_Scrollbar_1_1024", K::SCROLLBAR_1);
            data.push("RsPC_NumberCallingBalGlowBg", K::NUMBER_CALLING_BALL_GLOW);
            data.push("RsPC_NumberCallingBallText", K::NUMBER_CALLING_BALL_TEXT);
            data.push("RsPC_NumberCallingBall_blue", K::NUMBER_CALLING_BALL_BLUE);
            data.push("RsPC_NumberCallingBall_green", K::NUMBER_CALLING_BALL_GREEN);
            data.push("RsPC_NumberCallingBall_red", K::NUMBER_CALLING_BALL_RED);
            data.push("RsPC_NumberCallingBall_pink", K::NUMBER_CALLING_BALL_PINK);
            data.push("RsPC_NumberCallingBall_yellow", K::NUMBER_CALLING_BALL_YELLOW);
            data.push("RsPC_GameRoomInfoLeft", K::GAME_ROOM_INFO);
            data.push("RsPC_GameWinnersChat", K::GAME_CHAT_AND_WINNERS);
            data.push("RsPC_GameWinnersChat_Winner", K::GAME_WINNERS_SLOT);
            data.push("RsPC_GameRightButtons", K::GAME_COLLECTION_PATTERN_BUTTONS);
            data.push("RsPC_GameNumberChart", K::GAME_NUMBER_CHART);
            data.push("RsPC_PowerupMeter_1", K::GAME_POWERUP_METER);
            data.push("RsPC_NumberDaub_XPAnim_1", K::GAME_CELL_XP_FLY);
            break;
        case E::TYPE_BUY_CARD:
            data.id = "23";
            data.push("RsPC_BuyCard_1", K::ROOM_BUY_CARD);
            data.push("RsPC_BuyCardMC1", K::ROOM_BUY_CARD_STATE_1);
            data.push("RsPC_BuyCardMC2", K::ROOM_BUY_CARD_STATE_2);
            data.push("RsPC_BuyCardSlot1", K::ROOM_BUY_CARD_SLOT);
            data.push("RsPC_BuyCardSlot1_LockRibbon", K::ROOM_BUY_CARD_SLOT_LOCK_RIBBON);
            break;
        // An unknown type has nothing to load, so execute() goes straight to the callback.
        default:
            return std::nullopt;
    }
    return data;
}

void CmdAppAssetsCache::execute() {
    // The counter is set before any path can reach release(). The load's callbacks read it later
    // to see whether the command is still open.
    setDetainCounter(1);
    auto event = eventAs<AssetsCacheEvent>();
    const auto library = event ? libraryOf(event->popupType()) : std::nullopt;
    auto pool = getInjectedInstance<core::AssetsClassPool>();
    // The library is tested first, so its keys are read only when it exists. A pooled library gets
    // its callback during this call, with no loading animation.
    if (!library || (pool && pool->getAsset(library->keys.front()))) {
        callBack();
        return;
    }
    auto settings = getInjectedInstance<BingoSettingsXML>();
    const Value asset = settings ? settings->getAssetById(library->id) : Value();
    // Passing this test also shows that settings is not null, because without it the asset would
    // be an empty Value; the address below relies on that. On failure the command is released and
    // the event's callback stays uncalled.
    if (!asset.isContainer() || asset.get("res_url").isNullish()) {
        core::Log::logError("CmdAppAssetsCache - no settings asset " + library->id + " for its library");
        release();
        return;
    }
    // Added only once a load is certain to be requested, since just the two load callbacks take it
    // away again.
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    // The keys travel with the request as its data and reach classesArrived() as its second
    // argument, in the same order as the linkages.
    Value keys = Value::array();
    for (const auto& key : library->keys)
        keys.push(Value(key));
    // The load's callbacks hold this pointer, so the command lives until they are dropped.
    // shared_from_this() needs the command to be owned by a shared_ptr already.
    auto self = std::static_pointer_cast<CmdAppAssetsCache>(shared_from_this());
    dispatch(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_CLASSES,
        std::make_shared<core::AssetClassesLoaderVO>(settings->getAbsUrl(asset.get("res_url").toString()),
                                                     library->linkages, false),
        platform::Callback(
            [self](const Value&, const Value& classes, const Value& data) { self->classesArrived(classes, data); }),
        keys, platform::Callback([self](const Value& reason) { self->loadFailed(reason.toString()); })));
}

void CmdAppAssetsCache::classesArrived(const Value& classes, const Value& keys) {
    // A counter below 1 means the command has been released, so a late or repeated result changes
    // nothing.
    if (detainCounter() < 1) return;
    if (auto pool = getInjectedInstance<core::AssetsClassPool>()) {
        // Class i belongs to key i: for the store, index 0 is the class of RsPC_PopupStore and
        // goes under K::POPUP_STORE. An entry that holds no ArtClass is passed over and its key is
        // not set.
        for (std::size_t i = 0; i < keys.length(); ++i)
            if (auto cls = classes.at(i).native<platform::art::ArtClass>()) pool->setAsset(keys.at(i).toString(), cls);
    }
    // The animation goes before the callback runs, so whatever the callback opens is not covered
    // by it.
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    callBack();
}

void CmdAppAssetsCache::loadFailed(const std::string& reason) {
    // The same guard as in classesArrived(): whichever result comes first closes the command, and
    // the other is ignored.
    if (detainCounter() < 1) return;
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    core::Log::logError("CmdAppAssetsCache - library not loaded: " + reason);
    // This calls release() and not callBack(), so the caller is not told that the art is ready.
    release();
}

void CmdAppAssetsCache::callBack() {
    auto event = eventAs<AssetsCacheEvent>();
    // The order matters here. The callback is taken out before the event's copy is cleared, and
    // clearing it means the same event cannot run it twice. The command is released before the
    // call, so the callback finds it already finished.
    auto callback = event ? event->callback() : nullptr;
    if (event) event->eventData()->data().set("callback", Value(nullptr));
    release();
    if (callback) callback->call({});
}

}  // namespace bingo
