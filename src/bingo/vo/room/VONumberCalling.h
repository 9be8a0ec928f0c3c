#pragma once

#include <string>

#include "core/ns/nsVOSetter.h"
#include "core/vo/EventDataVO.h"

namespace bingo {

// One called number for the number-calling display.
class VONumberCalling : public core::EventDataVO {
public:
    static constexpr int COLOR_PINK_1 = 0;
    static constexpr int COLOR_BLUE_1 = 1;
    static constexpr int COLOR_GREEN_1 = 2;
    static constexpr int COLOR_YELLOW_1 = 3;
    static constexpr int COLOR_RED_1 = 4;

    void setValue(core::nsVOSetter, int value) { value_ = value; }
    void setLetter(core::nsVOSetter, std::string letter) { letter_ = std::move(letter); }
    void setColor(core::nsVOSetter, int color) { color_ = color; }

    int value() const { return value_; }
    const std::string& letter() const { return letter_; }
    int color() const { return color_; }

private:
    int value_ = 0;
    std::string letter_;
    int color_ = 0;
};

}  // namespace bingo
