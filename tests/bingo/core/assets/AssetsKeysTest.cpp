#include "bingo/core/assets/AssetsKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace bingo {
namespace {

// Two classes under one key would replace each other in the class pool, and a screen would draw
// the wrong art.
TEST(AssetsKeys, EveryPoolKeyNamesOneClass) {
    std::map<std::string, int> seen;
    auto note = [&seen](const auto& keys) {
        for (const char* key : keys)
            ++seen[key];
    };
    note(AssetsKeys::LOBBY_AND_HUD);
    note(AssetsKeys::BUY_CARD);
    note(AssetsKeys::ROOM);
    note(AssetsKeys::POPUPS);
    for (const auto& [key, uses] : seen) {
        EXPECT_FALSE(key.empty());
        EXPECT_EQ(uses, 1) << key;
    }
}

}  // namespace
}  // namespace bingo
