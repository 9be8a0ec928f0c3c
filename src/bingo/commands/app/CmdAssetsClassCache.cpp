/*
 * Turns a fixed table of libraries into load requests and files the arriving classes in the shared
 * pool under their keys. A counter of open requests decides when the last library is in; then the
 * context and the preloader are declared complete, in that order, so listeners find the pool
 * filled. The command is detained from the first request to that point.
 */
#include "bingo/commands/app/CmdAssetsClassCache.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/events/PreloaderEvent.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/Log.h"
#include "platform/art/ArtClass.h"

namespace bingo {

using platform::Value;

// Linkages and keys are paired by index, so an entry added, removed or moved in one list needs the
// same change in the other. For example, index 16 files "RsPC_Lobby_RoomTypesArrow" under
// LOBBY_ROOM_TYPE_SELECTION.
const std::vector<CmdAssetsClassCache::Library>& CmdAssetsClassCache::libraries() {
    using K = AssetsKeys;
    static const std::vector<Library> list{
        {"21",
         {"RsPC_HUD_XPBar", "RsPC_HUD_Sales", "RsPC_HUD_Invite", "RsPC_HUD_Settings", "RsPC_HUD_Home",
          "RsPC_HUD_PowerUps", "RsPC_HUD_Keys", "RsPC_HUD_Shop", "RsPC_HUD_Gifts", "RsPC_HUD_GiftsCounter",
          "RsPC_HUD_Collections", "RsPC_HUD_Tutorial", "RsPC_HUD_Coins", "RsPC_HUD_Chips", "RsPC_HUD_Achievements",
          "RsPC_Lobby_Arrow", "RsPC_Lobby_RoomTypesArrow", "RsPC_Lobby_RoomType_ComingSoon"},
         {K::HUD_XP_BAR, K::HUD_SALES, K::HUD_INVITES, K::HUD_SETTINGS, K::HUD_HOME, K::HUD_POWERUPS, K::HUD_KEYS,
          K::HUD_SHOP, K::HUD_GIFTS, K::HUD_GIFTS_COUNTER, K::HUD_COLLECTIONS, K::HUD_TUTORIAL, K::HUD_COINS,
          K::HUD_CHIPS, K::HUD_ACHIEVEMENTS, K::LOBBY_CAROUSEL_ARROW, K::LOBBY_ROOM_TYPE_SELECTION,
          K::LOBBY_ROOM_TYPE_COMING_SOON}}};
    return list;
}

void CmdAssetsClassCache::execute() {
    setDetainCounter(1);
    // Set to the full count before the first dispatch, so that an answer arriving during the loop
    // cannot bring the counter to zero early.
    _outstanding = static_cast<int>(libraries().size());
    auto settings = getInjectedInstance<BingoSettingsXML>();
    std::weak_ptr<platform::mvc::Command> self = shared_from_this();
    for (const auto& library : libraries()) {
        Value asset = settings ? settings->getAssetById(library.assetId) : Value();
        const std::string url = settings ? settings->getAbsUrl(asset.get("res_url").toString()) : std::string();
        // The keys travel with the request as its data and come back with the classes, so each
        // answer carries the names it needs.
        Value keys = Value::array();
        for (const auto& key : library.keys)
            keys.push(Value(key));
        dispatch(std::make_shared<core::LoadAssetEvent>(
            core::LoadAssetEvent::LOAD_CLASSES,
            std::make_shared<core::AssetClassesLoaderVO>(url, library.linkages, false),
            platform::Callback([this, self](const Value&, const Value& classes, const Value& data) {
                if (!self.expired()) classesArrived(classes, data);
            }),
            keys, platform::Callback([](const Value& reason) {
                core::Log::logError("Failure in assetFilesLoading " + reason.toString());
            })));
    }
}

void CmdAssetsClassCache::classesArrived(const Value& classes, const Value& keys) {
    auto pool = getInjectedInstance<core::AssetsClassPool>();
    // A missing pool skips the storing but not the counting below. A class that cannot be read
    // leaves its own key unset, and the others are still stored.
    for (std::size_t i = 0; pool && i < keys.length(); ++i) {
        if (auto cls = classes.at(i).native<platform::art::ArtClass>()) pool->setAsset(keys.at(i).toString(), cls);
    }
    // With one library the counter goes from 1 to 0 and the code goes on; with two, the first
    // answer would leave 1 and return here.
    if (--_outstanding >= 1) return;
    dispatch(std::make_shared<core::GameEvent>(core::GameEvent::CONTEXT_INIT_COMPLETE));
    dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::COMPLETE));
    release();
}

}  // namespace bingo
