#pragma once

#include <string>

#include "core/ns/nsVOSetter.h"
#include "core/vo/EventDataVO.h"

namespace bingo {

// One called number for the number-calling display. The letter and the colour follow from the
// number's column (1-15 B ... 61-75 O), so a caller cannot set a ball that contradicts its number.
class VONumberCalling : public core::EventDataVO {
public:
    static constexpr int COLOR_PINK_1 = 0;
    static constexpr int COLOR_BLUE_1 = 1;
    static constexpr int COLOR_GREEN_1 = 2;
    static constexpr int COLOR_YELLOW_1 = 3;
    static constexpr int COLOR_RED_1 = 4;
    static constexpr int MIN_NUMBER = 1;
    static constexpr int MAX_NUMBER = 75;

    // Takes the number with its column's letter and colour; a number outside 1..75 is refused
    // and leaves the object as it was.
    bool setValue(core::nsVOSetter, int value) {
        if (value < MIN_NUMBER || value > MAX_NUMBER) return false;
        const int column = (value - 1) / 15;
        value_ = value;
        letter_ = std::string(1, "BINGO"[column]);
        color_ = column;
        return true;
    }

    int value() const { return value_; }
    const std::string& letter() const { return letter_; }
    int color() const { return color_; }

private:
    int value_ = 0;
    std::string letter_;
    int color_ = 0;
};

}  // namespace bingo
