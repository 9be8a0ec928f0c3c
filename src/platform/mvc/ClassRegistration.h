#pragma once

#include "platform/mvc/ClassRegistry.h"

// Registers a class under its qualified name when the program starts, from the class's own .cpp.
// The game's libraries are linked whole-archive, so a registration in a file nothing else refers
// to still runs; a counter, not the line, names each flag, so files compiled as one batch do not clash.
#define BINGO_REGISTER_CLASS_JOIN2(a, b) a##b
#define BINGO_REGISTER_CLASS_JOIN(a, b) BINGO_REGISTER_CLASS_JOIN2(a, b)
#define BINGO_REGISTER_CLASS(Type, qualifiedName)                                                                      \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool BINGO_REGISTER_CLASS_JOIN(kClassRegistered_, __COUNTER__) =                            \
        (::platform::mvc::ClassRegistry::instance().add<Type>(qualifiedName), true);                                   \
    }
