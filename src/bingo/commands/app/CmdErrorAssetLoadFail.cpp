/*
 * Takes the failed address from the event's report, judges it by file type and resource base, and
 * dispatches the error if nothing exempts it.
 */
#include "bingo/commands/app/CmdErrorAssetLoadFail.h"

#include "core/events/GameErrorEvent.h"
#include "core/models/AppParams.h"
#include "core/services/assetsloader/AssetLoaderEvent.h"
#include "core/services/assetsloader/AssetsUtils.h"
#include "platform/mvc/Injector.h"

namespace bingo {

using platform::Value;

void CmdErrorAssetLoadFail::execute() {
    auto event = eventAs<core::GameEvent>();
    const Value report = event ? event->eventData()->data() : Value();
    Value url = report.get("url");
    // The address may sit one level down, inside the reason.
    if (url.isNullish()) url = report.get("reason").get("url");
    std::string path = url.isNullish() ? std::string() : url.toString();
    // Drops the query: "a.png?v=2" becomes "a.png", and a path without "?" stays whole.
    path = path.substr(0, path.find('?'));

    bool fatal = true;
    std::string base;
    bool hasBase = false;
    if (auto injector = this->injector(); injector && injector->hasMapping<core::AppParams>()) {
        Value baseValue = injector->getInstance<core::AppParams>()->getString("base_res_url");
        hasBase = !baseValue.isNullish();
        if (hasBase) base = baseValue.toString();
    }
    const std::string kind = core::AssetsUtils::getFileType(path);
    if (kind == core::AssetsUtils::SOUND) fatal = false;
    // Without a configured base no picture can be told to be foreign, so this exemption does not
    // apply.
    if (kind == core::AssetsUtils::IMAGE && hasBase && path.find(base) == std::string::npos) fatal = false;
    // The flag can only narrow the verdict: a sound stays harmless even with reloadOnFail set.
    fatal = fatal && report.get("reason").get("reloadOnFail").toBool();
    if (fatal)
        dispatch(std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_NO_INTERNET,
                                                        Value("ASSET_LOAD_FILE - " + path)));
    BingoCommand::execute();
}

}  // namespace bingo
