#pragma once

#include <string>

#include "platform/mvc/ClassRef.h"

namespace bingo {

// The romance room package's entry: its classes by qualified name, and only those of its package.
class SplRoom2014RomanceClasses {
public:
    static constexpr const char* PACKAGE = "com.torvik.bingo.roomextensions.special.romance_2014";

    static platform::mvc::ClassRef getClass(const std::string& qualifiedName);
};

}  // namespace bingo
