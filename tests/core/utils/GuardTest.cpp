/*
 * Checks that an exception thrown inside a guarded body stops there, is logged under the file and
 * line of the guarded call, and reaches the caller as a plain false. The fixture diverts the log's
 * debug output into a vector while a test runs, so the cases compare whole lines. The last case
 * adds an event bus, to tell the variant that raises an error record from the one that just logs.
 */
#include "core/utils/Guard.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TestEnvironment.h"
#include "core/events/GameEvent.h"
#include "core/utils/Log.h"
#include "platform/events/EventDispatcher.h"

namespace Guard = core::Guard;
namespace Log = core::Log;

namespace {

class GuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback holds this fixture's address, so TearDown has to clear it, or a later log
        // line would write into a destroyed vector.
        Log::setDebugOutput([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { Log::setDebugOutput(nullptr); }

    // The text a failure at this test file's line names.
    static std::string at(int line, const std::string& error) {
        return "tests/core/utils/GuardTest.cpp:" + std::to_string(line) + ": " + error;
    }

    std::vector<std::string> lines;
};

TEST_F(GuardTest, AThrowingBodyIsLoggedWithTheCallSiteAndTheCallerGoesOn) {
    std::vector<std::string> steps;
    // The guarded call must stay on the line right after this one, because the expected text is
    // built from __LINE__ + 1.
    const int line = __LINE__ + 1;
    bool ran = Guard::logged([&] {
        steps.push_back("before");
        throw std::out_of_range("no part named bg");
    });
    steps.push_back("caller");
    EXPECT_FALSE(ran);
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "caller"}));
    EXPECT_EQ(lines, (std::vector<std::string>{at(line, "std::out_of_range: no part named bg")}));
}

TEST_F(GuardTest, ABodyThatRunsThroughLogsNothing) {
    int runs = 0;
    EXPECT_TRUE(Guard::logged([&] { ++runs; }));
    EXPECT_TRUE(Guard::reported([&] { ++runs; }));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(lines.empty());
}

TEST_F(GuardTest, AReportedFailureRaisesTheErrorRecordOnTheContextBus) {
    auto env = coretest::TestEnvironment::install();
    env->set("isAIRBuild", false);
    auto bus = std::make_shared<platform::events::EventDispatcher>();
    env->setNative("contextDispatcher", bus);
    std::vector<std::string> records;
    bus->addEventListener(core::GameEvent::LOG_ERROR, [&](platform::events::Event& e) {
        records.push_back(static_cast<core::GameEvent&>(e).eventData()->data().get("data").toString());
    });
    const int line = __LINE__ + 1;
    bool ran = Guard::reported([] { throw std::runtime_error("the art library has no cell"); });
    // Adds a second log line while the bus is still installed, yet records must stay at one entry.
    Guard::logged([] { throw std::logic_error("a log line alone"); });
    coretest::TestEnvironment::uninstall();

    EXPECT_FALSE(ran);
    const std::string text = at(line, "std::runtime_error: the art library has no cell");
    EXPECT_EQ(records, (std::vector<std::string>{text})) << "a logged failure raises no record";
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], text);
}

}  // namespace
