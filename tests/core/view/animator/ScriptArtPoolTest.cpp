#include "core/view/animator/ScriptArtPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/view/animator/KeyframeScript.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/Stage.h"
#include "platform/render/FrameRenderer.h"
#include "platform/value/Json.h"

namespace {

using core::ScriptAnimator;
using core::ScriptArtPool;
using namespace platform::display;

// Parts placed, faded and lit by the symbol; the script leaves some of that alone in its first
// frames and changes it later, so that art played to its end and started again shows its last
// frame's look unless it was put back as it was made.
const char* kLibrary = R"({"library": "t", "symbols": {
    "Burst": {"children": [
        {"x": 10, "y": 12, "alpha": 0.8, "glow": {"color": "#FFC933", "blur": 6, "strength": 2},
         "children": [{"shape": "circle", "x": -8, "y": -8, "width": 16, "height": 16, "fill": "#FF4D4D"}]},
        {"x": 30, "y": 20, "rotation": 30,
         "children": [{"shape": "rect", "x": -6, "y": -4, "width": 12, "height": 8, "fill": "#3A7BD5"}]}]},
    "Spark": {"children": [{"children": [{"shape": "circle", "width": 6, "height": 6, "fill": "#FFFFFF"}]}]},
    "Clip": {"kind": "MovieClip", "frames": 2, "children": [{"shape": "rect", "width": 4, "height": 4}]},
    "Holder": {"children": [{"symbol": "Clip"}]}}})";

const char* kScript = R"({
  "1": {"x": 0, "y": 0, "ch": [{"a": 1}, {"sX": 1, "sY": 1}]},
  "2": {"ch": [{"x": 18, "f": []}, {}]},
  "3": {"ch": [{"x": 22, "a": 0.4}, {"y": 8, "r": -45, "sX": 1.5}]},
  "4": {"x": 3, "sX": 0.8, "ch": [{}, {"x": 12}]}
})";

class ScriptArtPoolTest : public ::testing::Test {
protected:
    void SetUp() override { space.define(platform::art::ArtLibraryReader::read(kLibrary)); }

    // The pixels of each frame of the script played on the art, from its first.
    std::vector<std::vector<std::uint32_t>> played(const ScriptArtPool::Art& art, platform::render::FrameRenderer& r) {
        auto animator = std::make_shared<ScriptAnimator>(art.display, script, 1);
        stage->addChild(animator);
        std::vector<std::vector<std::uint32_t>> frames;
        for (unsigned f = 1; f <= 4; ++f) {
            animator->gotoAndStop(f);
            r.renderFrame(*stage, nullptr, true);
            frames.emplace_back();
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 64; ++x)
                    frames.back().push_back(r.frame()->getPixel(x, y));
        }
        stage->removeChild(animator);
        animator->releaseDisplay();
        return frames;
    }

    platform::art::ClassSpace space;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(64, 48);
    core::KeyframeScript::Shared script =
        core::KeyframeScript::readShared(platform::Value(kScript), 4, core::KeyframeScript::DATA_FORMAT_2);
};

TEST_F(ScriptArtPoolTest, KeptArtPlaysFrameForFrameAsNewArt) {
    ScriptArtPool pool;
    platform::render::FrameRenderer renderer(64, 48);
    const auto burst = space.getDefinition("Burst");
    auto art = pool.take(burst);
    ASSERT_TRUE(art.display);
    const auto* first = art.display.get();
    const auto onNew = played(art, renderer);
    ASSERT_NE(onNew.front(), onNew.back()) << "the script changes how the art looks";
    pool.giveBack(std::move(art));
    EXPECT_EQ(pool.kept(), 1u);

    EXPECT_FALSE(pool.take(space.getDefinition("Spark")).display.get() == first) << "art of its own class only";
    auto again = pool.take(burst);
    ASSERT_EQ(again.display.get(), first) << "the art played before";
    EXPECT_EQ(pool.kept(), 0u);
    platform::render::FrameRenderer fresh(64, 48);
    EXPECT_EQ(played(again, fresh), onNew);
}

// Art is kept only as it came: whole, out of the display list, without clips of its own timeline.
TEST_F(ScriptArtPoolTest, ArtThatCannotStartAgainAsMadeIsNotKept) {
    ScriptArtPool pool;
    auto holder = pool.take(space.getDefinition("Holder"));
    ASSERT_TRUE(holder.display);
    pool.giveBack(std::move(holder));
    EXPECT_EQ(pool.kept(), 0u) << "a clip inside";

    auto shown = pool.take(space.getDefinition("Burst"));
    stage->addChild(shown.display);
    pool.giveBack(shown);
    EXPECT_EQ(pool.kept(), 0u) << "still on the stage";
    stage->removeChild(shown.display);

    shown.display->removeChildAt(0);
    pool.giveBack(std::move(shown));
    EXPECT_EQ(pool.kept(), 0u) << "a part taken out";

    EXPECT_FALSE(pool.take(nullptr).display);
}

}  // namespace
