/*
 * Runs the BingoUtils helpers against small display trees built in memory, then reads positions,
 * text, pixels and cache flags back from those trees. Parts are found by instance name, so the
 * names given to the helper shapes are part of what is tested. The picture and analytics tests
 * share a fixture that serves canned replies from a loopback HTTP server. Loading is asynchronous
 * there: a call returns first, and its outcome is checked only after drain() has run. The layout
 * init calls and the installed environment are shared state, so a test sets the values it depends
 * on before calling a helper.
 */
#include "bingo/utils/BingoUtils.h"

#include <gtest/gtest.h>

#include "bingo/root/UILayoutDevices.h"
#include "bingo/root/UILayoutPC.h"
#include "core/TestEnvironment.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"
#include "platform/host/VirtualClock.h"
#include "platform/net/HttpClient.h"
#include "platform/render/PngEncoder.h"
#include "support/LoopbackHttpServer.h"

using bingo::BingoUtils;
using platform::Value;
namespace display = platform::display;

namespace {

// The rectangle starts at the shape's own origin, so width and height come back as the arguments
// and x and y hold placement only. The name matters where a helper looks the part up, as with
// "msk" or "raster_1".
std::shared_ptr<display::Shape> box(double width, double height, const std::string& name = {}) {
    auto s = std::make_shared<display::Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, width, height);
    s->setName(name);
    return s;
}

std::shared_ptr<display::Sprite> namedSprite(const std::string& name) {
    auto s = std::make_shared<display::Sprite>();
    s->setName(name);
    return s;
}

}  // namespace

TEST(BingoUtilsTest, PositionListsFollowTheArtScale) {
    // The init call selects the scale that getPosList applies, and that choice lasts until another
    // init. The same 10 therefore gives 20 here and 10 after the PC init below.
    bingo::UILayoutDevices::init();
    auto doubled = BingoUtils::getPosList(10, 6.5);
    // The size is part of the return type, so a change to a list sized at run time would stop this
    // test from compiling.
    static_assert(std::tuple_size_v<decltype(doubled)> == 2, "one entry per argument, fixed");
    EXPECT_EQ(doubled[0], 20);
    EXPECT_EQ(doubled[1], 13);

    bingo::UILayoutPC::init();
    auto plain = BingoUtils::getPosList(10, 6.5, -3);
    EXPECT_EQ(plain[0], 10);
    EXPECT_EQ(plain[1], 6.5);
    EXPECT_EQ(plain[2], -3) << "argument order is kept";
}

// Cells count down a column before moving right: column is cell / rows and row is cell % rows,
// each times the spacing of 10. Cell 7 with three rows is column 2, row 1, hence (20, 10). For
// negative cells the column rounds down while the row keeps the sign of the remainder: -6 with
// five rows gives column -2 and row -1, so (-20, -10).
TEST(BingoUtilsTest, PatternDotsStandOnTheirCells) {
    struct Case {
        const char* name;
        std::vector<int> cells;
        int rows;
        std::vector<display::Point> places;
    };
    const Case cases[] = {
        {"diagonal", {0, 6, 12, 18, 24}, 5, {{0, 0}, {10, 10}, {20, 20}, {30, 30}, {40, 40}}},
        {"column order kept", {4, 0, 5}, 5, {{0, 40}, {0, 0}, {10, 0}}},
        {"negative cell", {-1, -6}, 5, {{-10, -10}, {-20, -10}}},
        {"three rows", {7}, 3, {{20, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto pattern = BingoUtils::createPatten(c.cells, 4, 10, 10, c.rows, 0x00FF00);
        // ASSERT rather than EXPECT, because the loop below indexes children by the expected
        // count.
        ASSERT_EQ(pattern->numChildren(), c.places.size());
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            auto dot = pattern->getChildAt(i);
            EXPECT_EQ(display::Point(dot->x(), dot->y()), c.places[i]) << "dot " << i;
            // The dot's box starts at the shape's origin.
            auto bounds = dot->getBounds(dot.get());
            EXPECT_DOUBLE_EQ(bounds.x, 0);
            EXPECT_DOUBLE_EQ(bounds.y, 0);
            // The radius passed in is 4, so the box is 8 wide. The dot's centre therefore lies at
            // (4, 4) from its placed position, not on it.
            EXPECT_DOUBLE_EQ(bounds.width, 8);
        }
    }
}

// The colour list is matched to dots by index and may be shorter than the cells. Only dot 0 has an
// entry here, so dots 1 and 2 take 0x123456.
TEST(BingoUtilsTest, PatternColoursFallBackToTheSingleColour) {
    auto pattern = BingoUtils::createPatten({0, 1, 2}, 5, 10, 10, 5, 0x123456, {0xFF0000});
    ASSERT_EQ(pattern->numChildren(), 3u);
    auto pixelAtCentre = [](const display::DisplayObjectPtr& dot) {
        // The opaque white ground differs from both expected colours, so a dot that failed to draw
        // cannot pass.
        auto bitmap = std::make_shared<display::BitmapData>(10, 10, false, 0xFFFFFFFF);
        // Drawing ignores the dot's own x and y. The third dot stands at (0, 20), outside a 10 by
        // 10 bitmap, yet its centre is still read at (5, 5).
        bitmap->draw(*dot);
        return bitmap->getPixel32(5, 5);
    };
    EXPECT_EQ(pixelAtCentre(pattern->getChildAt(0)), 0xFFFF0000u);
    EXPECT_EQ(pixelAtCentre(pattern->getChildAt(1)), 0xFF123456u);
    EXPECT_EQ(pixelAtCentre(pattern->getChildAt(2)), 0xFF123456u);
}

// Zero rows would be the divisor when a cell is turned into a column, so the result is an empty
// pattern rather than a division.
TEST(BingoUtilsTest, PatternWithoutRowsIsEmpty) {
    EXPECT_EQ(BingoUtils::createPatten({0, 1}, 5, 10, 10, 0, 0)->numChildren(), 0u);
}

TEST(BingoUtilsTest, ProgressBarTextAndMask) {
    struct Case {
        double min, max, value;
        std::string format, text;
        double maskX;
    };
    const Case cases[] = {
        {0, 10, 5, "%val%/%max%", "5/10", -100},
        {0, 10, 12, "%val%/%max%", "12/10", 40},
        {0, 10, 0, "%val%/%max%", "0/10", -200},
        {0, 10, 10, "%val%/%max%", "10/10", 0},
        {10, 20, 12.5, "%val% of %max%", "12.5 of 20", -150},
        {0, 4, 3, "%val%-%val%/%max%/%max%", "3-%val%/4/%max%", -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto bar = std::make_shared<display::Sprite>();
        auto txt = std::make_shared<display::TextField>();
        txt->setName("txt");
        bar->addChild(txt);
        auto msk = bar->addChild(box(200, 10, "msk"));
        BingoUtils::setProgressBar(bar.get(), c.min, c.max, c.value, c.format);
        EXPECT_EQ(txt->text(), c.text);
        EXPECT_DOUBLE_EQ(msk->x(), c.maskX);
    }
}

TEST(BingoUtilsTest, ProgressBarSetsOnlyThePartsItHas) {
    // A null bar must be accepted quietly; the call has no result, so returning at all is the
    // check.
    BingoUtils::setProgressBar(nullptr, 0, 10, 5);

    auto textOnly = std::make_shared<display::Sprite>();
    auto txt = std::make_shared<display::TextField>();
    txt->setName("txt");
    textOnly->addChild(txt);
    // No format is passed, so this also fixes the default as value, slash, maximum.
    BingoUtils::setProgressBar(textOnly.get(), 0, 10, 5);
    EXPECT_EQ(txt->text(), "5/10");

    auto maskOnly = std::make_shared<display::Sprite>();
    auto msk = maskOnly->addChild(box(50, 10, "msk"));
    BingoUtils::setProgressBar(maskOnly.get(), 0, 10, 5);
    EXPECT_DOUBLE_EQ(msk->x(), -25);

    // With min equal to max the share would divide by zero, so the x of -25 from the call above
    // has to survive.
    BingoUtils::setProgressBar(maskOnly.get(), 3, 3, 3);
    EXPECT_DOUBLE_EQ(msk->x(), -25) << "an empty range leaves the mask";
}

TEST(BingoUtilsTest, OverlayCoversTheTargetInParentSpace) {
    auto parent = std::make_shared<display::Sprite>();
    auto holder = std::make_shared<display::Sprite>();
    holder->setX(30);
    holder->setY(40);
    // Only x is scaled, so a mix-up of the axes shows. The target's left edge is 30 + 5 * 2 = 40
    // and its width 50 * 2 = 100, while the height stays 20.
    holder->setScaleX(2);
    auto target = box(50, 20);
    target->setX(5);
    holder->addChild(target);
    parent->addChild(holder);

    auto overlay = BingoUtils::addDisplayOverlay(*parent, *target);
    EXPECT_EQ(overlay->parent(), parent.get());
    EXPECT_DOUBLE_EQ(overlay->x(), 40);
    EXPECT_DOUBLE_EQ(overlay->y(), 40);
    EXPECT_DOUBLE_EQ(overlay->width(), 100);
    EXPECT_DOUBLE_EQ(overlay->height(), 20);
    EXPECT_TRUE(overlay->hitTestLocal({50, 10})) << "the overlay takes the mouse";
}

TEST(BingoUtilsTest, ButtonStatesAreCached) {
    auto up = box(10, 10), down = box(10, 10), hit = box(10, 10);
    // The over state is null on purpose: caching has to step past a state the button does not
    // have.
    auto button = std::make_shared<display::SimpleButton>(up, nullptr, down, hit);
    EXPECT_EQ(BingoUtils::cacheButtonBg(button), button);
    EXPECT_TRUE(up->cacheAsBitmap());
    EXPECT_TRUE(down->cacheAsBitmap());
    EXPECT_FALSE(hit->cacheAsBitmap()) << "the hit state is never drawn";

    EXPECT_EQ(BingoUtils::cacheButtonBg(nullptr), nullptr) << "reported, not thrown";
}

// Names are tried as raster_1, raster_2 and so on until one is not found. With raster_3 absent the
// search ends before raster_4. Children are visited from index 1, which is why child0 stays
// uncached.
TEST(BingoUtilsTest, NumberedRasterPartsAreCachedExceptInTheFirstChild) {
    auto sprite = std::make_shared<display::Sprite>();
    std::vector<std::shared_ptr<display::Sprite>> children;
    for (int i = 0; i < 3; ++i) {
        auto child = namedSprite("child" + std::to_string(i));
        for (const char* name : {"raster_1", "raster_2", "raster_4", "other"})
            child->addChild(box(1, 1, name));
        sprite->addChild(child);
        children.push_back(child);
    }
    EXPECT_EQ(BingoUtils::cacheSprites(sprite), sprite);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const bool visited = i > 0;
        EXPECT_EQ(children[i]->getChildByName("raster_1")->cacheAsBitmap(), visited);
        EXPECT_EQ(children[i]->getChildByName("raster_2")->cacheAsBitmap(), visited);
        EXPECT_FALSE(children[i]->getChildByName("raster_4")->cacheAsBitmap()) << "after a gap nothing is cached";
        EXPECT_FALSE(children[i]->getChildByName("other")->cacheAsBitmap());
    }

    auto single = std::make_shared<display::Sprite>();
    auto only = namedSprite("only");
    only->addChild(box(1, 1, "raster_1"));
    single->addChild(only);
    BingoUtils::cacheSprites(single);
    EXPECT_FALSE(only->getChildByName("raster_1")->cacheAsBitmap()) << "one child caches nothing";
    // An empty sprite has no child to start from; the call only has to return.
    BingoUtils::cacheSprites(std::make_shared<display::Sprite>());
}

class BingoUtilsNetTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<platform::host::Host>(std::make_unique<platform::host::VirtualClock>(0));
        display::BitmapData face(8, 8, false, 0xFF336699);
        png = platform::render::PngEncoder::encode(face);
        // The handler reads the png member when a request arrives, not a copy taken here. The
        // fixture declares png before server, so the server is destroyed first and the bytes
        // outlast it.
        server.get("/pic.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        server.get("/missing.png", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not found", "text/plain");
        });
        server.get("/page.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>moved</html>", "text/html");
        });
        server.post("/register_log");
        server.start();
        env = coretest::TestEnvironment::install();
    }
    void TearDown() override { coretest::TestEnvironment::uninstall(); }

    // Pending loads and posts are finished here. A failed ASSERT leaves only this helper, so the
    // calling test goes on and its later checks may fail too.
    void drain() { ASSERT_TRUE(testsupport::LoopbackHttpServer::drain(core::HttpLoads::httpClient())); }

    std::unique_ptr<platform::host::Host> host;
    std::vector<std::uint8_t> png;
    testsupport::LoopbackHttpServer server;
    std::shared_ptr<coretest::TestEnvironment> env;
};

// With a frame the picture is inset by 7% and sized to 84% of each side: 100 by 200 gives (7, 14)
// and 84 by 168. The unequal sides show which one each number comes from, and that the square 8 by
// 8 source is stretched to fit.
TEST_F(BingoUtilsNetTest, ProfilePictureArrivesSizedInsideItsFrame) {
    struct Case {
        bool addBg;
        display::Rectangle place;
    };
    for (const Case& c : {Case{false, {0, 0, 100, 100}}, Case{true, {7, 14, 84, 168}}}) {
        SCOPED_TRACE(c.addBg);
        const double height = c.addBg ? 200 : 100;
        auto pic = BingoUtils::loadProfilePic(server.url("/pic.png"), 100, height, c.addBg);
        EXPECT_EQ(pic->graphics().empty(), !c.addBg) << "the frame is drawn at once";
        EXPECT_EQ(pic->numChildren(), 0u);
        drain();
        ASSERT_EQ(pic->numChildren(), 1u);
        auto image = pic->getChildAt(0);
        EXPECT_EQ(image, pic->pic());
        EXPECT_NE(std::dynamic_pointer_cast<display::Bitmap>(image), nullptr);
        EXPECT_DOUBLE_EQ(image->x(), c.place.x);
        EXPECT_DOUBLE_EQ(image->y(), c.place.y);
        EXPECT_DOUBLE_EQ(image->width(), c.place.width);
        EXPECT_DOUBLE_EQ(image->height(), c.place.height);
    }
}

TEST_F(BingoUtilsNetTest, FailedProfilePictureLeavesTheFrameAlone) {
    // The first path fails by status. The second answers successfully with HTML, so the body has
    // to be rejected as an image.
    for (const char* path : {"/missing.png", "/page.png"}) {
        SCOPED_TRACE(path);
        auto pic = BingoUtils::loadProfilePic(server.url(path), 50, 50);
        drain();
        EXPECT_EQ(pic->numChildren(), 0u);
        EXPECT_EQ(pic->pic(), nullptr);
        EXPECT_FALSE(pic->graphics().empty());
    }
    auto cleaned = BingoUtils::loadProfilePic(server.url("/pic.png"), 50, 50);
    // Cleaning up before drain() makes the picture arrive at a holder that is already finished
    // with.
    cleaned->cleanUp();
    drain();
    EXPECT_EQ(cleaned->numChildren(), 0u) << "a holder cleaned up before the picture came stays empty";
}

TEST_F(BingoUtilsNetTest, AnalyticsRecordsAreNamedInTheLogAndPostedWholeOnDevices) {
    Value record = Value::object();
    record.set("type", "ANALYTICS");
    record.set("user_id", "player-7731");
    // The data field is JSON held in a string. The log line takes the name from inside it, so
    // "lobby" appears there while the post carries the string unchanged.
    record.set("data", "{\"name\":\"lobby\"}");

    env->set("isAIRBuild", false);
    BingoUtils::logAnalytics(record);
    // Draining first gives a wrongly sent post time to reach the server, so the empty list means
    // something.
    drain();
    EXPECT_TRUE(server.requests().empty()) << "the web build hands the record to the page";
    const std::string& log = core::Log::logTraces();
    EXPECT_NE(log.find("[ANALYTICS] ANALYTICS lobby"), std::string::npos);
    EXPECT_EQ(log.find("player-7731"), std::string::npos) << "the player's id stays out of the log";

    Value params = Value::object();
    params.set("register_log", server.url("/register_log"));
    env->set("rootParams", params);
    env->set("isAIRBuild", true);
    BingoUtils::logAnalytics(record);
    drain();
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // Copying into a map sorts the fields, so the order in which they were posted does not matter.
    std::map<std::string, std::string> fields(sent[0].params.begin(), sent[0].params.end());
    EXPECT_EQ(fields, (std::map<std::string, std::string>{
                          {"type", "ANALYTICS"}, {"user_id", "player-7731"}, {"data", "{\"name\":\"lobby\"}"}}));
}
