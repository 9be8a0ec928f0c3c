#include "core/view/FlashSprite.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
        FrameworkLog::setLineSink([this](const std::string& line) { lines.push_back(line); });
        FrameworkLog::setExceptionSink([this](const std::exception* e) { reports.push_back(e ? e->what() : ""); });
    }
    void TearDown() override {
        FrameworkLog::setLineSink(nullptr);
        FrameworkLog::setExceptionSink(nullptr);
    }
    std::vector<std::string> lines;
    std::vector<std::string> reports;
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

TEST_F(FlashSpriteTest, LogLinesAndErrorReports) {
    ScoreView view;
    view.log();
    view.log("score", 10);
    view.logError(std::runtime_error("bad frame"));
    view.logError(platform::Value("only text"));
    EXPECT_EQ(lines, (std::vector<std::string>{"[ScoreView] - ", "[ScoreView] - score, 10",
                                               "[ScoreView] - ERROR - bad frame"}));
    EXPECT_EQ(reports, (std::vector<std::string>{"bad frame"}));
}

}  // namespace
}  // namespace core
