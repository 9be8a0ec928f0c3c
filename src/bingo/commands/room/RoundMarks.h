#pragma once

#include <memory>
#include <string>

#include "platform/mvc/Injector.h"

namespace bingo {

// The run-time marks the room keeps in the injector as named values.
class RoundMarks {
public:
    static bool isRoundActive(platform::mvc::Injector& injector);
    static void setRoundActive(platform::mvc::Injector& injector, bool active);
    // Whether the named int mark is mapped; set maps it to 1.
    static bool hasMark(platform::mvc::Injector& injector, const std::string& name);
    static void setMark(platform::mvc::Injector& injector, const std::string& name);
};

}  // namespace bingo
