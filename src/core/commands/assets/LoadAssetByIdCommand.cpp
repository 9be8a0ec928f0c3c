/*
 * Looks up an asset id in the settings document and dispatches a second LoadAssetEvent that does
 * the fetching. A record with a className becomes a LOAD_CLASSES request whose answer is turned
 * into an instance; a record without one becomes a LOAD_BY_URL request carrying the original
 * callbacks. An id without a record is answered here through the failure callback.
 */
#include "core/commands/assets/LoadAssetByIdCommand.h"

#include "core/classes/gamesettings/GameSettingsXMLBase.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/services/assetsloader/AssetLoaderBase.h"
#include "platform/art/ArtClass.h"
#include "platform/art/DisplayHandle.h"

namespace core {

using platform::Value;

void LoadAssetByIdCommand::execute() {
    auto event = eventAs<LoadAssetEvent>();
    auto request = event ? event->request() : nullptr;
    auto record = request ? std::dynamic_pointer_cast<LoadAssetByIdEventVO>(request->subVO) : nullptr;
    auto settings = getInjectedInstance<GameSettingsXMLBase>();
    Value asset = record && settings ? settings->getAssetById(record->assetId) : Value(nullptr);
    // A missing event, a wrong subVO type and missing settings also end up here, since each leaves
    // the asset null. Past this check settings is known to be set.
    if (!asset.isContainer()) {
        // No record, no URL: nothing is fetched; the requester learns it through its failure callback.
        std::string id = record ? record->assetId : std::string();
        log("No asset record for id " + id);
        if (request && request->failCallback) {
            Value reason = AssetLoaderBase::failureReport("ioError", "No asset record for id " + id, "");
            // A failure callback that declares no parameter is not called.
            if (request->failCallback.arity() >= 1) request->failCallback.call({reason});
        }
        BaseCommand::execute();
        return;
    }
    std::string url = settings->getAbsUrl(asset.get("res_url").toString());
    Value className = asset.get("className");
    if (!className.isNullish() && !className.toString().empty()) {
        // The answer may come after this command has ended, so the closure holds its own copies
        // and does not touch the command.
        platform::Callback loadCallback = request->loadCallback;
        Value data = request->data;
        Value requestValue = Value::native(request);
        platform::Callback classArrived([loadCallback, data, requestValue](const Value& cls) {
            auto artClass = cls.native<platform::art::ArtClass>();
            // The requester gets a fresh display instance, not the class. An answer that is no art
            // class still reaches the callback, as null.
            Value instance = artClass ? platform::art::DisplayHandle::wrap(artClass->create()) : Value(nullptr);
            // The parameter count picks the form: two parameters get the instance and the
            // request's data, or the request itself when it has no data; one gets the instance
            // alone.
            if (loadCallback.arity() == 2)
                loadCallback.call({instance, data.isNullish() ? requestValue : data});
            else if (loadCallback.arity() == 1)
                loadCallback.call({instance});
        });
        dispatch(std::make_shared<LoadAssetEvent>(
            LoadAssetEvent::LOAD_CLASSES,
            std::make_shared<AssetClassesLoaderVO>(url, std::vector<std::string>{className.toString()}, false),
            classArrived));
    } else {
        dispatch(std::make_shared<LoadAssetEvent>(LoadAssetEvent::LOAD_BY_URL,
                                                  std::make_shared<AssetLoadEventVO>(url, "", request->justLoad),
                                                  request->loadCallback, request->data, request->failCallback));
    }
    BaseCommand::execute();
}

}  // namespace core
