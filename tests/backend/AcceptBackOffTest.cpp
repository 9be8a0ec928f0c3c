#include <gtest/gtest.h>

#include "backend/AcceptBackOff.h"

namespace {

// A listener out of descriptors fails every time it tries: it says so once an interval, with the
// failures counted meanwhile.
TEST(AcceptBackOffTest, FailuresAreLoggedOncePerIntervalWithTheirCount) {
    std::int64_t now = 1000;
    backend::AcceptBackOff backOff([&] { return now; });
    EXPECT_TRUE(backOff.failed("Too many open files"));
    EXPECT_NE(backOff.report().find("1 time(s) (Too many open files)"), std::string::npos) << backOff.report();
    int logged = 0;
    for (int i = 0; i < 99; ++i) {
        now += backend::AcceptBackOff::DELAY_MS;
        if (backOff.failed("Too many open files")) ++logged;
    }
    // 99 tries 100 ms apart span 9.9 s: still inside the first interval.
    EXPECT_EQ(logged, 0);
    now += backend::AcceptBackOff::DELAY_MS;
    EXPECT_TRUE(backOff.failed("Too many open files"));
    EXPECT_NE(backOff.report().find("100 time(s)"), std::string::npos) << backOff.report();
}

}  // namespace
