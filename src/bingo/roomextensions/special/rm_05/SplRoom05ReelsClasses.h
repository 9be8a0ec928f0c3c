#pragma once

#include <string>

#include "platform/mvc/ClassRef.h"

namespace bingo {

// The slot-reels room package's entry: its classes by qualified name, and only those of its package.
class SplRoom05ReelsClasses {
public:
    static constexpr const char* PACKAGE = "com.torvik.bingo.roomextensions.special.rm_05";

    static platform::mvc::ClassRef getClass(const std::string& qualifiedName);
};

}  // namespace bingo
