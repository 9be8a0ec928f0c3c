#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/vo/popup/PopupDataVO.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/value/Callback.h"

namespace bingo {

// The data of the generic message popup and of the consent popup.
class PopupVOGeneric : public core::PopupDataVO {
public:
    std::optional<std::string> title;
    std::optional<std::string> body;
    bool hideClose = false;
    int totalButtons = 1;
    // A missing entry keeps the art's label.
    std::vector<std::optional<std::string>> buttonTexts;
    // Takes the button number (1, 2, or -1 for any other button) when it declares one parameter.
    platform::Callback callback;
    double bgScale = 1;
    double textShiftPercent = 0;
    std::shared_ptr<platform::display::DisplayObjectContainer> customContainer;
    bool hasNoMediator = false;
    bool showOnPreloader = false;
    bool isBodyTextSelectable = false;
    // The consent popup: terms-of-service address, then privacy-policy address.
    std::vector<std::string> param;
};

}  // namespace bingo
