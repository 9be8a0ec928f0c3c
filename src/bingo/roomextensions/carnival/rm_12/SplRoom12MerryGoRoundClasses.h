#pragma once

#include <string>

#include "platform/mvc/ClassRef.h"

namespace bingo {

// The merry-go-round room package's entry: its classes by qualified name, and only those of its package.
class SplRoom12MerryGoRoundClasses {
public:
    static constexpr const char* PACKAGE = "com.torvik.bingo.roomextensions.carnival.rm_12";

    static platform::mvc::ClassRef getClass(const std::string& qualifiedName);
};

}  // namespace bingo
