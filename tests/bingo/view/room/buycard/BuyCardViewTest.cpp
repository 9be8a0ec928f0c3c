/*
 * Drives the buy-card screen through its public calls and checks its prices, locks, messages,
 * sounds, state changes and drawn layout. The fixture takes the place of the mediator: makeView()
 * sets up the player, initialises the view, listens to it and puts it on stage, and events the
 * view wraps for the context are unwrapped and dispatched there. Time moves only when a test
 * advances the host's clock, so transitions have to be given time before their results are read.
 * Two tests also render the stage, one to inspect pixels and one to save a picture.
 */
#include <gtest/gtest.h>

#include "bingo/view/pattern/PatternAnimation.h"
#include "bingo/view/room/buycard/BuyCardView.h"
#include "bingo/view/room/gamescreen/GameScreenFixture.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/render/FrameRenderer.h"

namespace bingo::testing {
namespace {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;

// The buy-card screen on its own, driven as its mediator drives it; what it sends for the
// context is put on the bus as the mediator would.
class BuyCardViewTest : public GameScreenFixture {
protected:
    // The mapping has to go before makeView() adds the view to the stage; otherwise a real
    // mediator could drive the view alongside the test.
    void SetUp() override {
        GameScreenFixture::SetUp();
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<BuyCardView>());
    }
    // The player gets the level and xp before the view is created, and the view goes on stage
    // last, when it is initialised and its listener is in place.
    std::shared_ptr<BuyCardView> makeView(int cost, int level, int xp = 50) {
        env->set("isAIRBuild", true);
        player->initData(ModelKeys::model(), *platform::Json::parse(R"({"user_info": {"xp": )" + std::to_string(xp) +
                                                                    R"(, "level": )" + std::to_string(level) + "}}"));
        view = std::make_shared<BuyCardView>();
        view->init(pool, locale, 4, cost, room);
        view->bingoPlayer(player);
        view->disableCardsForLevel(level);
        // The event that arrives is an envelope whose data holds another GameEvent as a native
        // object. That inner event goes to the context, and an envelope with anything else inside
        // is ignored.
        view->addEventListener(core::BaseView::DISPATCH_CONTEXT_EVENT, [this](platform::events::Event& e) {
            auto wrapped = static_cast<core::GameEvent&>(e).eventData()->data().native<core::GameEvent>();
            if (wrapped) dispatch(wrapped);
        });
        root->addChild(view);
        return view;
    }
    std::string info(const char* field) {
        auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(view->part("infoMc"));
        auto text = clip ? std::dynamic_pointer_cast<TextField>(clip->getChildByName(field)) : nullptr;
        return text ? text->text() : "<none>";
    }
    // A test that never called makeView() has no view to clean. After the price test this is a
    // second cleanUp() on the last view, so the call has to stand being repeated.
    void TearDown() override {
        if (view) view->cleanUp();
        GameScreenFixture::TearDown();
    }
    std::shared_ptr<BuyCardView> view;
};

// A slot costs the card price times its position, so 50 gives 50, 100, 150 and 200, while a price
// of 0 shows "0" in all four. Levels 1 and 2 lock the third and fourth slots; level 3 opens them.
TEST_F(BuyCardViewTest, SlotsArePricedByTheirCountAndTheTopTwoWaitForLevelThree) {
    struct Case {
        int cost, level;
        std::vector<std::string> prices;
        bool locked;
    } cases[] = {{50, 2, {"50", "100", "150", "200"}, true},
                 {20, 3, {"20", "40", "60", "80"}, false},
                 {0, 1, {"0", "0", "0", "0"}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        makeView(c.cost, c.level);
        auto slots = view->cardBuyState()->slots();
        ASSERT_EQ(slots.size(), 4u);
        std::vector<std::string> prices;
        for (auto& slot : slots)
            prices.push_back(std::dynamic_pointer_cast<TextField>(slot->part("txt"))->text());
        EXPECT_EQ(prices, c.prices);
        EXPECT_FALSE(slots[0]->locked());
        EXPECT_FALSE(slots[1]->locked());
        EXPECT_EQ(slots[2]->locked(), c.locked);
        EXPECT_EQ(slots[3]->locked(), c.locked);
        if (c.locked) {
            auto ribbon = std::dynamic_pointer_cast<DisplayObjectContainer>(slots[3]->ribbon());
            EXPECT_EQ(std::dynamic_pointer_cast<TextField>(ribbon->getChildByName("levelTxt"))->text(), "3");
            EXPECT_FALSE(slots[3]->mouseEnabled()) << "a locked slot ignores taps";
            // The same call that locked the slots is repeated on the live view with the higher
            // level, so it has to work in both directions.
            view->disableCardsForLevel(3);
            EXPECT_FALSE(slots[3]->locked()) << "reaching level 3 unlocks it on the screen";
        }
        int chosen = 0;
        view->addEventListener("SmartFoxConnectorEvent.buyCard", [&](platform::events::Event& e) {
            chosen = static_cast<core::GameEvent&>(e).eventData()->data().get("cards").toInt();
        });
        // The click is dispatched on the slot itself, without the stage's hit test. Slot index 1
        // is the second slot and therefore stands for 2 cards.
        slots[1]->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
        EXPECT_EQ(chosen, 2) << "the count goes to the view's own listener";
        EXPECT_EQ(count("SmartFoxConnectorEvent.buyCard"), 0u) << "never straight to the context";
        // Each round makes a new view and TearDown() knows just the last one, so the earlier ones
        // are cleaned and taken off the stage here.
        view->cleanUp();
        root->removeChild(view);
    }
}

TEST_F(BuyCardViewTest, TheInfoLineAndTheLastSecondsOfTheCountDown) {
    makeView(50, 5);
    // The sounds add up from row to row, since the list is not cleared between them. A 3 without
    // animation is silent and so is an animated 4; then 3, 2, 1 and 0 add "3", "2", "ready" and
    // "go". 75 seconds read as 01:15, and -1 leaves that text standing.
    struct Case {
        int seconds;
        bool animate;
        const char* shown;
        std::vector<std::string> sounds;
    } cases[] = {{3, false, "00:03", {}},
                 {4, true, "00:04", {}},
                 {3, true, "00:03", {"3"}},
                 {2, true, "00:02", {"3", "2"}},
                 {1, true, "00:01", {"3", "2", "ready"}},
                 {0, true, "00:00", {"3", "2", "ready", "go"}},
                 {75, false, "01:15", {"3", "2", "ready", "go"}},
                 {-1, false, "01:15", {"3", "2", "ready", "go"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        view->setMsgTimer(c.seconds, c.animate);
        EXPECT_EQ(info("info2Txt"), c.shown);
        EXPECT_EQ(gameSounds(), c.sounds);
    }
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(view->part("infoMc"))->currentFrame(), 2);
    view->setMsgBingosLeft(12);
    EXPECT_EQ(info("info1Txt"), "12");
    view->setMsgRequiredCardsBuy(0);
    EXPECT_EQ(info("info1Txt"), "12") << "a count of 0 leaves the line";
    host.advance(1000);
}

// The pattern button stands where its art stood and shows the room's patterns one after another.
TEST_F(BuyCardViewTest, ThePatternButtonShowsTheRoomsPatternsInTurn) {
    makeView(50, 5);
    auto buttons = std::dynamic_pointer_cast<DisplayObjectContainer>(view->part("buttons"));
    ASSERT_TRUE(buttons);
    auto patterns = std::dynamic_pointer_cast<PatternAnimation>(buttons->getChildByName("patternMc"));
    ASSERT_TRUE(patterns);
    // With a single pattern the index could not move on, and the check after the clock advances
    // would prove nothing.
    ASSERT_GT(patterns->drawingCount(), 1u);
    EXPECT_EQ(patterns->shownIndex(), 0);
    host.advance(500);
    EXPECT_EQ(patterns->shownIndex(), 1);
}

// "1 more cards needed to start" as drawn: the gold figure stands right before its white text.
TEST_F(BuyCardViewTest, TheRequiredCardsFigureSitsWithItsText) {
    makeView(50, 5);
    view->setMsgRequiredCardsBuy(1);
    EXPECT_EQ(info("info1Txt"), "1");
    // The figure's and the text's fields only: the box's own gold frame is no figure.
    auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(view->part("infoMc"));
    ASSERT_TRUE(clip);
    // Both boxes are in stage coordinates and the frame is rendered at 1024 by 768, so they serve
    // directly as pixel positions in the scan.
    const auto figure = clip->getChildByName("info1Txt")->getBounds(stage.get());
    const auto text = clip->getChildByName("info2Txt")->getBounds(stage.get());
    const auto box = figure.unite(text);
    platform::render::FrameRenderer renderer(1024, 768);
    renderer.renderFrame(*stage, nullptr, true);
    // Both start values lie outside the picture. If no pixel of a colour is found they stay as
    // they are, and the two ASSERTs stop the test before the distance is worked out from them.
    int goldRight = -1, whiteLeft = 100000;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            const std::uint32_t p = renderer.frame()->getPixel(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // The bands are narrow so that blended edge pixels mostly count as neither colour.
            // 0xFFCC33 (255, 204, 51) is gold; pure white fails the green limit of 220.
            if (r > 230 && g > 180 && g < 220 && b < 90) goldRight = std::max(goldRight, x);
            if (r > 245 && g > 245 && b > 245) whiteLeft = std::min(whiteLeft, x);
        }
    ASSERT_GE(goldRight, 0) << "the figure is drawn";
    ASSERT_LT(whiteLeft, 100000) << "the text is drawn";
    // If the last gold pixel is at x 400, the first white one has to lie from 401 to 423.
    EXPECT_GT(whiteLeft, goldRight) << "the figure comes first";
    EXPECT_LT(whiteLeft - goldRight, 24) << "and its text follows it closely";
}

// setState() does not lead back from waiting to buying; buyCardRefused() does. Were a late
// setState(0) obeyed, a player who had already bought would see the slots again.
TEST_F(BuyCardViewTest, TheScreenMovesForwardToWaitingAndBackOnlyWhenAPurchaseFails) {
    makeView(50, 5);
    EXPECT_EQ(view->currentState(), 0);
    view->setState(0);
    EXPECT_EQ(view->currentState(), 0);
    view->buyCardSuccess(3);
    EXPECT_EQ(view->currentState(), 1);
    EXPECT_EQ(view->waitState()->cardCount(), 3);
    // The number of cards bought doubles as the frame number of the clip, so 3 cards show frame 3.
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(view->waitState()->part("cardMc"))->currentFrame(), 3);
    view->setState(0);
    EXPECT_EQ(view->currentState(), 1) << "never back by a room update";
    view->buyCardRefused();
    // The return is given time on the clock before the state and the parents of both panels are
    // read.
    host.advance(300);
    EXPECT_EQ(view->currentState(), 0);
    EXPECT_TRUE(view->cardBuyState()->parent());
    EXPECT_FALSE(view->waitState()->parent());
}

// While a new player waits for the round, the title, the cards bought and the pattern lesson
// each keep their own place (the lesson's box once stood over the title's letters).
TEST_F(BuyCardViewTest, TheWaitingScreenPartsDoNotOverlap) {
    makeView(50, 1, 1);
    view->buyCardSuccess(1);
    host.advance(1000);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(view->waitState()->display());
    ASSERT_TRUE(art);
    std::vector<std::pair<std::string, platform::display::Rectangle>> shown;
    for (std::size_t i = 0; i < art->numChildren(); ++i) {
        auto part = art->getChildAt(i);
        auto text = std::dynamic_pointer_cast<TextField>(part);
        // Skips what cannot visibly overlap or be named in a failure: hidden parts, fields without
        // text, and unnamed children that are not text.
        if (!part->visible() || (text && text->text().empty()) || (!text && part->name().empty())) continue;
        auto box = text ? text->getBounds(stage.get()) : part->getBounds(stage.get());
        if (text) {  // a field's letters, not its whole box
            // The factor s turns the field's own units into stage units, and the letters are taken
            // as centred. A field 100 wide that covers 200 on stage has s = 2; letters 60 wide
            // then take 120, starting 40 from the left edge.
            const double s = box.width / text->width();
            box = {box.x + (box.width - text->textWidth() * s) / 2, box.y, text->textWidth() * s,
                   text->textHeight() * s};
        }
        shown.emplace_back(text ? text->text() : part->name(), box);
    }
    // With fewer parts found, the pair loop below could pass without having compared anything that
    // matters.
    ASSERT_GE(shown.size(), 3u) << "the title, the cards and the lesson";
    // Starting b after a compares a pair once and never a part with itself: three parts give 0-1,
    // 0-2 and 1-2.
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_FALSE(shown[a].second.intersects(shown[b].second)) << shown[a].first << " / " << shown[b].first;
    platform::render::FrameRenderer renderer(1024, 768);
    renderer.renderFrame(*stage, nullptr, true);
    EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/buycard_waiting.png"));
}

}  // namespace
}  // namespace bingo::testing
