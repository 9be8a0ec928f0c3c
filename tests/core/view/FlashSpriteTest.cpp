/*
 * Checks a sprite's clean-up, its setters that write two properties at once, and the exact text of
 * its log lines. ScoreView makes log and logError callable from the tests, and the fixture routes
 * Log's output into `lines`, so a test compares whole lines in the order they were written.
 */
#include "core/view/FlashSprite.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/utils/Log.h"
#include "platform/display/Sprite.h"

namespace core {
namespace {

class ScoreView : public FlashSprite {
public:
    using FlashSprite::log;
    using FlashSprite::logError;
};

class FlashSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setDebugOutput([this](const std::string& line) { lines.push_back(line); });
    }
    // The sink lives in Log's static state and captures this fixture, so it has to be dropped
    // before the fixture goes away.
    void TearDown() override { Log::setDebugOutput(nullptr); }
    std::vector<std::string> lines;
};

TEST_F(FlashSpriteTest, CleanUpEmptiesAndDetachesWithoutCleaningChildren) {
    auto parent = std::make_shared<platform::display::Sprite>();
    auto view = std::make_shared<ScoreView>();
    auto child = std::make_shared<ScoreView>();
    parent->addChild(view);
    view->addChild(child);
    view->addChild(std::make_shared<platform::display::Sprite>());
    view->cleanUp();
    EXPECT_TRUE(view->isCleaned());
    EXPECT_EQ(view->numChildren(), 0u);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(parent->numChildren(), 0u);
    EXPECT_FALSE(child->isCleaned());
}

TEST_F(FlashSpriteTest, ScaleAndEnabledSetBothSidesTogether) {
    ScoreView view;
    view.setScale(0.5);
    EXPECT_DOUBLE_EQ(view.scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(view.scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(view.scale(), 0.5);
    view.setEnabled(false);
    EXPECT_FALSE(view.mouseEnabled());
    EXPECT_FALSE(view.mouseChildren());
}

TEST_F(FlashSpriteTest, LogLinesAndErrorReports) {
    ScoreView view;
    view.log();
    view.log("score", 10);
    view.logError(std::runtime_error("bad frame"));
    // This call adds no line: a plain text value is not reported, so four calls give two log lines
    // and the two from the exception.
    view.logError(platform::Value("only text"));
    // The error line, then the report's own line.
    EXPECT_EQ(lines, (std::vector<std::string>{"[ScoreView] - ", "[ScoreView] - score, 10",
                                               "[ScoreView] - ERROR - bad frame", "std::runtime_error: bad frame"}));
}

}  // namespace
}  // namespace core
