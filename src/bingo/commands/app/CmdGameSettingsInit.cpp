/*
 * Requests the settings and the locale side by side and starts the asset bundle once the settings
 * are in. _loaderCount drops for the locale and for the bundle; as the bundle follows the
 * settings, zero means that all three are done. The command stays detained until tryFinish or
 * bundleFailed releases it, and _finished keeps that to one release.
 */
#include "bingo/commands/app/CmdGameSettingsInit.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/device/assets/BingoAirDynamicAssetsPack.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/platform/BingoPlatform.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/models/AppParams.h"
#include "core/utils/JsonHelpers.h"
#include "core/utils/Log.h"
#include "platform/mvc/Injector.h"
#include "platform/xml/XmlDocument.h"

namespace bingo {

using core::LoadAssetEvent;
using platform::Value;

namespace {

// Unwraps nested reasons down to the innermost: {reason: {reason: "timeout"}} gives "timeout".
// Other containers come out as JSON and a missing reason as empty text.
std::string reasonText(const Value& reason) {
    if (reason.isNullish()) return "";
    if (reason.isContainer() && reason.has("reason")) return reasonText(reason.get("reason"));
    return reason.isContainer() ? core::JsonHelpers::jsonString(reason) : reason.toString();
}

}  // namespace

void CmdGameSettingsInit::execute() {
    setDetainCounter(1);
    auto params = getInjectedInstance<core::AppParams>();
    // A missing parameter reads as empty text, so the addresses below can be joined without
    // further checks.
    auto text = [&params](const char* key) {
        Value v = params ? params->getString(key) : Value();
        return v.isNullish() ? std::string() : v.toString();
    };
    _baseUrl = text("base_res_url");
    const std::size_t http = _baseUrl.find("http");
    // The downloads use the base from its first "http" on, and the whole of it if there is none.
    // _baseUrl keeps the full text, which the settings get later.
    const std::string resourceBase = http == std::string::npos ? _baseUrl : _baseUrl.substr(http);

    std::weak_ptr<platform::mvc::Command> self = shared_from_this();
    // Wraps a member step as a callback that does nothing once the command is gone, since a
    // download can outlast it.
    auto guarded = [this, self](void (CmdGameSettingsInit::*step)(const Value&)) {
        return platform::Callback([this, self, step](const Value& v) {
            if (!self.expired()) (this->*step)(v);
        });
    };
    // Reports the failure and nothing more: the count is not lowered, so completion is not raised
    // for a missing document.
    auto failure = [](const std::string& what) {
        return platform::Callback([what](const Value& reason) {
            if (!reason.isNullish()) core::Log::logError(what + reasonText(reason));
        });
    };
    // The two requests may be answered in either order; the count in tryFinish does not depend on
    // it.
    dispatch(std::make_shared<LoadAssetEvent>(
        LoadAssetEvent::LOAD_BY_URL, std::make_shared<core::AssetLoadEventVO>(resourceBase + text("game_setup_url")),
        guarded(&CmdGameSettingsInit::settingsArrived), Value(nullptr), failure("Failure in gameSettings URL ")));
    dispatch(std::make_shared<LoadAssetEvent>(
        LoadAssetEvent::LOAD_BY_URL, std::make_shared<core::AssetLoadEventVO>(resourceBase + text("locale_url")),
        guarded(&CmdGameSettingsInit::localeArrived), Value(nullptr), failure("Failure in localeXml URL ")));
}

void CmdGameSettingsInit::settingsArrived(const Value& document) {
    auto xml = document.native<platform::xml::XmlDocument>();
    auto settings = getInjectedInstance<BingoSettingsXML>();
    // An answer that is not XML is logged and stops this branch, so the bundle is not requested.
    if (!xml || !settings) {
        core::Log::logError("Failure in gameSettings URL - not a settings document");
        return;
    }
    settings->initialize(*xml, _baseUrl);
    // The settings do not lower the count themselves; the bundle that they start does it for both.
    loadBundle();
}

void CmdGameSettingsInit::localeArrived(const Value& document) {
    auto xml = document.native<platform::xml::XmlDocument>();
    auto locale = getInjectedInstance<core::LocaleXML>();
    if (!xml || !locale) {
        core::Log::logError("Failure in localeXml URL - not a locale document");
        return;
    }
    locale->initialize(*xml);
    // The locale's share of the two.
    --_loaderCount;
    tryFinish();
}

void CmdGameSettingsInit::loadBundle() {
    const std::string path = BingoPlatform::assetsBundleURL();
    log("SoundsAssetsBundle url - " + path);
    std::weak_ptr<platform::mvc::Command> self = shared_from_this();
    // The loader answers every request, without the class when it has given up on the file.
    platform::Callback loaded([this, self](const Value& root) {
        if (self.expired()) return;
        // An answer without the class counts as a failed bundle, just like the failure callback
        // below. Should both come, bundleFailed acts on the first one.
        if (root.isNullish())
            bundleFailed("the pack has no " + std::string(PACK_CLASS));
        else
            bundleArrived();
    });
    dispatch(std::make_shared<LoadAssetEvent>(
        LoadAssetEvent::LOAD_CLASSES,
        std::make_shared<core::AssetClassesLoaderVO>(path, std::vector<std::string>{PACK_CLASS}, false), loaded,
        Value(nullptr), platform::Callback([this, self](const Value& reason) {
            if (!self.expired()) bundleFailed(reasonText(reason));
        })));
}

void CmdGameSettingsInit::bundleArrived() {
    // The library's root class is a marker; its object is the pack, which answers for the files.
    if (auto injector = this->injector()) {
        // Clears an earlier mapping of that name, so that the new pack takes its place.
        injector->unmap<Value>(ASSETS_PACK_NAME);
        injector->mapValue<Value>(std::make_shared<Value>(Value::native(std::make_shared<BingoAirDynamicAssetsPack>())),
                                  ASSETS_PACK_NAME);
    }
    --_loaderCount;
    tryFinish();
}

void CmdGameSettingsInit::bundleFailed(const std::string& reason) {
    if (_finished) return;
    core::Log::logError("Failed to load the Assets Pack :( - " + reason);
    // Without the pack start-up cannot finish: offer the reload rather than leave the splash up.
    dispatch(std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_NO_INTERNET,
                                                    Value("ASSET_LOAD_FILE - " + BingoPlatform::assetsBundleURL())));
    // A locale that arrives later finds this set in tryFinish, so it neither raises completion nor
    // releases a second time.
    _finished = true;
    release();
}

void CmdGameSettingsInit::tryFinish() {
    // If the locale comes first, the count goes from 2 to 1 and this returns; the bundle then
    // brings it to 0 and completion is raised. The opposite order works the same way.
    if (_finished || _loaderCount >= 1) return;
    _finished = true;
    // Dispatched before the release, while the command is still sure to be alive.
    dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::GAME_SETTINGS_LOAD_COMPLETE));
    release();
}

}  // namespace bingo
