/*
 * Works out which cache file belongs to the requested asset and deletes it. The path comes from
 * the same cacheNameOf and fileOf that CmdAssetLoadAir uses for reading, so both mean the same
 * file. A missing record, URL or file skips the deletion, and the command still ends through the
 * base's execute.
 */
#include "bingo/device/commands/CmdAssetCleanAir.h"

#include <filesystem>
#include <system_error>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/device/commands/AssetFileCache.h"
#include "bingo/device/commands/CmdAssetLoadAir.h"
#include "bingo/root/BingoAirSettings.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdAssetCleanAir, "com.torvik.bingo.device.commands::CmdAssetCleanAir")

namespace bingo {

namespace fs = std::filesystem;

void CmdAssetCleanAir::execute() {
    auto event = eventAs<core::LoadAssetEvent>();
    auto request = event ? event->request() : nullptr;
    auto record = request ? request->data.get("assetVO").native<core::AssetClassesLoaderVO>() : nullptr;
    if (record) {
        std::string url = record->file;
        // Here file holds an asset id, which the settings turn into a URL. An unknown id leaves
        // the URL empty, and nothing is deleted.
        if (record->loadByAssetId) {
            auto settings = getInjectedInstance<BingoSettingsXML>();
            const platform::Value asset = settings ? settings->getAssetById(record->file) : platform::Value();
            url =
                settings && asset.isContainer() ? settings->getAbsUrl(asset.get("res_url").toString()) : std::string();
        }
        const auto file = url.empty()
                              ? std::nullopt
                              : AssetFileCache::of(injector())
                                    ->fileOf(CmdAssetLoadAir::cacheNameOf(url), BingoAirSettings::CLEAR_CACHED_ASSETS);
        std::error_code ec;
        // Only a file (or a link itself) inside the cache folder is ever removed.
        if (file &&
            (fs::is_regular_file(fs::symlink_status(*file, ec)) || fs::is_symlink(fs::symlink_status(*file, ec)))) {
            // remove also returns false when the file has vanished meanwhile; that sets no error
            // and is not logged.
            if (!fs::remove(*file, ec) && ec) {
                log("Error in deleting file - " + file->string());
                log(ec.message());
                core::Log::logError("Error in deleting file - " + file->string() + ": " + ec.message());
            }
        }
    }
    BaseCommand::execute();
}

}  // namespace bingo
