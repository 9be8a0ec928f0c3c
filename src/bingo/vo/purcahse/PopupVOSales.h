#pragma once

#include <string>
#include <vector>

#include "core/vo/popup/PopupDataVO.h"

namespace bingo {

// A sale offer popup over one sale record (an element of the player data's popup_data list).
class PopupVOSales : public core::PopupDataVO {
public:
    static constexpr const char* ACTION_TYPE_DIRECT_BUY = "DIRECT_BUY";
    static constexpr const char* ACTION_TYPE_LAUNCH_STORE = "LAUNCH_STORE";

    explicit PopupVOSales(platform::Value record = platform::Value(nullptr));

    std::string actionType() const { return text("action_type"); }
    // The art's path, relative to the settings document's base address.
    std::string swfUrl() const { return text("swf_url"); }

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
