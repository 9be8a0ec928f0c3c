#pragma once

#include <memory>
#include <string>

#include "core/view/FlashSprite.h"
#include "platform/display/DisplayObjectContainer.h"

namespace bingo {

// The tutorial's message box: x is its centre and y its top (base units); a message of more
// lines grows the box by 40 base units a line.
class MsgBody : public core::FlashSprite {
public:
    static constexpr double LINE_HEIGHT = 40;

    MsgBody(double x, double y, double width, const std::string& text, int lines = 1);
    const std::shared_ptr<platform::display::DisplayObjectContainer>& box() const { return _box; }

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _box;
};

}  // namespace bingo
