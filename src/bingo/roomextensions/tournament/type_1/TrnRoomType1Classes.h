#pragma once

#include <string>

#include "platform/mvc/ClassRef.h"

namespace bingo {

// The tournament package's entry: its classes by qualified name, and only those of its package.
class TrnRoomType1Classes {
public:
    static constexpr const char* PACKAGE = "com.torvik.bingo.roomextensions.tournament.type_1";

    static platform::mvc::ClassRef getClass(const std::string& qualifiedName);
};

}  // namespace bingo
