#pragma once

#include <string>

#include "platform/mvc/ClassRef.h"

namespace bingo {

// The lights room package's entry: its classes by qualified name, and only those of its package.
class SplRoom22LightChristmasClasses {
public:
    static constexpr const char* PACKAGE = "com.torvik.bingo.roomextensions.special.rm_22";

    static platform::mvc::ClassRef getClass(const std::string& qualifiedName);
};

}  // namespace bingo
