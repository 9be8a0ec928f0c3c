#pragma once

#include <string>

#include "platform/mvc/ClassRef.h"

namespace bingo {

// The socks room package's entry: its classes by qualified name, and only those of its package.
class SplRoom2014XmasClasses {
public:
    static constexpr const char* PACKAGE = "com.torvik.bingo.roomextensions.special.xmas_2014";

    static platform::mvc::ClassRef getClass(const std::string& qualifiedName);
};

}  // namespace bingo
