/*
 * Checks that joining a zone password and a signature with a colon, then splitting the text, gives
 * both parts back.
 */
#include "rules/services/sfs/ZoneLoginPassword.h"

#include <gtest/gtest.h>

namespace {

using core::ZoneLoginPassword;

TEST(ZoneLoginPassword, ComposedPasswordsSplitBackIntoZonePasswordAndSignature) {
    struct Case {
        std::string zonePassword;
        std::string signature;
        std::string composed;
    };
    const Case cases[] = {
        {"", "ab12", "ab12"},
        {"zone", "ab12", "zone:ab12"},
        // A zone password may hold the separator itself; the signature never does.
        {"a:b", "ab12", "a:b:ab12"},
        {"zone", "", "zone:"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZoneLoginPassword::compose(c.zonePassword, c.signature), c.composed);
        // The flag says whether a zone password is expected: without one, "ab12" is all signature;
        // with one, "a:b:ab12" is cut at its last colon.
        const auto parts = ZoneLoginPassword::split(c.composed, !c.zonePassword.empty());
        ASSERT_TRUE(parts) << c.composed;
        EXPECT_EQ(parts->zonePassword, c.zonePassword);
        EXPECT_EQ(parts->signature, c.signature);
    }
    EXPECT_FALSE(ZoneLoginPassword::split("no-separator", true));
}

}  // namespace
