#pragma once

#include <string>

#include "platform/mvc/ClassRef.h"

namespace bingo {

// The duck-hunt room package's entry: its classes by qualified name, and only those of its package.
class SplRoom10DuckHuntClasses {
public:
    static constexpr const char* PACKAGE = "com.torvik.bingo.roomextensions.carnival.rm_10";

    static platform::mvc::ClassRef getClass(const std::string& qualifiedName);
};

}  // namespace bingo
