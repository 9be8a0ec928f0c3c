#pragma once

#include <string>
#include <vector>

#include "core/vo/popup/PopupDataVO.h"

namespace core {
class GameSettingsXMLBase;
}

namespace bingo {

// A sale offer popup over one sale record (an element of the player data's popup_data list).
class PopupVOSales : public core::PopupDataVO {
public:
    static constexpr const char* ACTION_TYPE_DIRECT_BUY = "DIRECT_BUY";
    static constexpr const char* ACTION_TYPE_LAUNCH_STORE = "LAUNCH_STORE";

    explicit PopupVOSales(platform::Value record = platform::Value(nullptr));

    std::string actionType() const { return text("action_type"); }
    // The address of the sale's art: a relative path is made absolute against the settings
    // document's base address, and an absolute one is taken only on the base address's own host
    // (http or https). Anything else gives an empty text, and the popup then loads no art. The
    // art itself is a library document, read as data, never run.
    std::string swfUrl(const core::GameSettingsXMLBase& settings) const;

    // Parallel lists: the art's text field names and the record keys that fill them.
    std::vector<std::string> textInstanceNames;
    std::vector<std::string> textKeys;

protected:
    // Appends the three standard pairs; the constructor fills the lists with it (as a base
    // constructor, it runs this class's version).
    virtual void pushToTextVectors();

private:
    std::string text(const char* key) const;
};

}  // namespace bingo
