/*
 * Looks a popup class up by name and wraps it in a create event. The lookup happens at once, but
 * the popup itself is made only when the event's factory is run.
 */
#include "bingo/view/popups/PopupByName.h"

#include "core/utils/Log.h"
#include "core/view/popup/Popup.h"
#include "platform/mvc/ClassRegistry.h"

namespace bingo {

std::shared_ptr<core::PopupCreateEvent>
PopupByName::request(const std::string& qualifiedName, std::shared_ptr<core::PopupDataVO> vo, bool showImmediate) {
    auto cls = platform::mvc::ClassRegistry::instance().find(qualifiedName);
    if (!cls || !cls.canCreate()) {
        core::Log::log("[PopupByName] - not in this build: " + qualifiedName);
        return nullptr;
    }
    // Gives null if the registered class is not a `core::Popup`.
    auto make = [cls] { return std::dynamic_pointer_cast<core::Popup>(cls.create()); };
    return std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(make, std::move(vo), showImmediate));
}

}  // namespace bingo
