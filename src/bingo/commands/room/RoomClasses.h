#pragma once

#include <memory>
#include <string>

#include "core/events/popup/PopupCreateEventVO.h"

namespace bingo {

class RoomModel;

// Popup classes out of the room model's class map.
class RoomClasses {
public:
    // A maker of popups of the class under the key; empty (logged) when the room has no such
    // popup class.
    static core::PopupCreateEventVO::PopupClass popupClassOf(const std::shared_ptr<RoomModel>& model,
                                                             const std::string& classKey);
};

}  // namespace bingo
