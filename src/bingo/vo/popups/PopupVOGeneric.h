#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/vo/popups/VOValue.h"
#include "core/vo/popup/PopupDataVO.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/value/Callback.h"

namespace bingo {

// The data of the generic message popup and of the consent popup.
class PopupVOGeneric : public core::PopupDataVO {
public:
    // The pictures the generic popup's art holds, by frame label.
    static constexpr const char* PICTURE_EXIT = "exit";
    static constexpr const char* PICTURE_KEYS = "keys";
    static constexpr const char* PICTURE_CONNECTION = "connection";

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
    // The generic popup's picture beside the body (one of the PICTURE_ labels); none when empty.
    std::string picture;
    // Button 1 leaves (the game, a round): it takes the red of cancelling, and the green of the
    // choice offered goes to button 2 when there is one.
    bool firstButtonLeaves = false;

protected:
    void listFields(Fields& fields) const override {
        PopupDataVO::listFields(fields);
        fields.emplace_back("title", voValue(title));
        fields.emplace_back("body", voValue(body));
        fields.emplace_back("hideClose", hideClose);
        fields.emplace_back("totalButtons", totalButtons);
        fields.emplace_back("buttonTexts", voValue(buttonTexts));
        fields.emplace_back("callback", callback ? platform::Value::function(callback) : platform::Value(nullptr));
        fields.emplace_back("bgScale", bgScale);
        fields.emplace_back("textShiftPercent", textShiftPercent);
        fields.emplace_back("customContainer", customContainer ? platform::art::DisplayHandle::wrap(customContainer)
                                                               : platform::Value(nullptr));
        fields.emplace_back("hasNoMediator", hasNoMediator);
        fields.emplace_back("showOnPreloader", showOnPreloader);
        fields.emplace_back("isBodyTextSelectable", isBodyTextSelectable);
        fields.emplace_back("param", voValue(param));
        fields.emplace_back("picture", picture);
        fields.emplace_back("firstButtonLeaves", firstButtonLeaves);
    }
};

}  // namespace bingo
