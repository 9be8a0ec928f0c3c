/*
 * Unpacks a load event whose subVO is an AssetLoadEventVO and passes its URL, load options and
 * both callbacks to the injected asset loader. The result goes from the loader to the requester's
 * callbacks, so this command does not wait for it.
 */
#include "core/commands/assets/AssetLoadCommand.h"

#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"

namespace core {

void AssetLoadCommand::injectFields(platform::mvc::Injector& injector) {
    BaseCommand::injectFields(injector);
    assetLoader = injector.getInstance<AssetLoader>();
}

void AssetLoadCommand::execute() {
    auto event = eventAs<LoadAssetEvent>();
    auto request = event ? event->request() : nullptr;
    auto record = request ? std::dynamic_pointer_cast<AssetLoadEventVO>(request->subVO) : nullptr;
    // With no event, a subVO of another type or no loader, nothing is loaded and neither callback
    // is called; the command still ends.
    if (record && assetLoader) {
        assetLoader->load(record->url(), request->loadCallback,
                          std::make_shared<AssetLoaderParamVO>(record->loadType(), request->data, record->justLoad(),
                                                               record->retry()),
                          request->failCallback);
    }
    BaseCommand::execute();
}

}  // namespace core
