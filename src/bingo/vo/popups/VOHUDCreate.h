#pragma once

#include "bingo/vo/popups/VOValue.h"
#include "core/vo/EventDataVO.h"
#include "platform/display/Point.h"

namespace bingo {

// How the HUD is built: which panels, and how far its top-bar counters move.
class VOHUDCreate : public core::EventDataVO {
public:
    bool showLeft = true;
    bool justHomeButtonMode = false;
    bool hideHomeButton = false;
    // Subtracted from the layout positions of the experience bar and the four counters.
    platform::display::Point newPos{0, 0};

protected:
    void listFields(Fields& fields) const override {
        EventDataVO::listFields(fields);
        fields.emplace_back("showLeft", showLeft);
        fields.emplace_back("justHomeButtonMode", justHomeButtonMode);
        fields.emplace_back("hideHomeButton", hideHomeButton);
        fields.emplace_back("newPos", voValue(newPos));
    }
};

}  // namespace bingo
