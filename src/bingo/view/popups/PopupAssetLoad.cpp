/*
 * Turns one asset id into a load event whose two callbacks both end in `arrived`, so a popup
 * handles success and failure in one place. `child` then picks a named part out of what came.
 */
#include "bingo/view/popups/PopupAssetLoad.h"

#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/DisplayObjectContainer.h"

namespace bingo {

void PopupAssetLoad::byId(const std::shared_ptr<platform::events::EventDispatcher>& bus, const std::string& assetId,
                          Arrived arrived) {
    // With no bus nothing is sent and `arrived` is not called.
    if (!bus) return;
    bus->dispatchEvent(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID, std::make_shared<core::LoadAssetByIdEventVO>(assetId),
        platform::Callback([arrived](const platform::Value& content) {
            if (arrived) arrived(platform::art::DisplayHandle::unwrap(content));
        }),
        platform::Value(nullptr), platform::Callback([arrived](const platform::Value&) {
            if (arrived) arrived(nullptr);
        })));
}

platform::display::DisplayObjectPtr PopupAssetLoad::child(const platform::display::DisplayObjectPtr& display,
                                                          const std::string& name) {
    // The cast of a null display is null too, so a failed load can be passed straight in.
    auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(display);
    return container ? container->getChildByName(name) : nullptr;
}

}  // namespace bingo
