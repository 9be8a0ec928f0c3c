/*
 * Turns a class key of the room model into a function that makes the popup, so callers can queue
 * it without knowing the class.
 */
#include "bingo/commands/room/RoomClasses.h"

#include "bingo/models/room/RoomModel.h"
#include "core/utils/Log.h"
#include "core/view/popup/Popup.h"

namespace bingo {

core::PopupCreateEventVO::PopupClass RoomClasses::popupClassOf(const std::shared_ptr<RoomModel>& model,
                                                               const std::string& classKey) {
    const auto cls = model ? model->getClass(classKey) : platform::mvc::ClassRef();
    if (!cls || !cls.canCreate()) {
        core::Log::logError("The room has no popup class under " + classKey);
        return {};
    }
    // The popup is made only when this is called; a class that is not a Popup passes the check
    // above and yields null here.
    return [cls] { return std::dynamic_pointer_cast<core::Popup>(cls.create()); };
}

}  // namespace bingo
