/*
 * Checks the game screen as a whole: where its seven components and the cards stand, when the end
 * banner calls back, and how called numbers reach the ball caller and the chart. The fixture's
 * makeScreen builds a screen for a number of cards, calls and events are then fed in, and
 * host.advance moves the clock so that slides and timers can run. Results are read from the views,
 * from the logged lines and from counts of recorded events. A test that builds several screens
 * cleans up each one and takes it off the root before the next, because the fixture's state is
 * shared between passes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "bingo/view/room/gamescreen/CardsComponent.h"
#include "bingo/view/room/gamescreen/GameScreenFixture.h"
#include "bingo/view/room/gamescreen/NumberCallingView.h"
#include "bingo/view/room/gamescreen/NumberChartView.h"
#include "bingo/vo/room/VONumberCalling.h"
#include "core/ns/nsVOSetter.h"

namespace bingo::testing {
namespace {

// setValue asks for an nsVOSetter key as its first argument; vo() supplies one so that a test can
// fill a value object itself.
struct VOKeys : core::nsVOSetter::Open {
    static core::nsVOSetter vo() { return nsVOSetterKey(); }
};

std::shared_ptr<VONumberCalling> callOf(int number) {
    auto call = std::make_shared<VONumberCalling>();
    call->setValue(VOKeys::vo(), number);
    return call;
}

class GameScreenView : public GameScreenFixture {};

// With an offset of -128 the left column goes from x 0 to -128 and the right one from 821 to 949.
// The middle component stays at 210, but its background grows both ways: it starts at 210 - 128 =
// 82 and is 600 + 2 x 128 = 856 wide.
TEST_F(GameScreenView, SevenSlotsStandAtTheirTablePlacesAndTheColumnsMoveOutOnWideScreens) {
    // The first three figures of a row are x, y and width at offset 0; the row's index is also the
    // component's type.
    const double slots[7][4] = {{0, 0, 203, 125},   {0, 131, 203, 128},  {0, 268, 203, 500},  {210, 0, 600, 768},
                                {821, 0, 203, 162}, {821, 167, 203, 95}, {821, 268, 203, 500}};
    for (double f : {0.0, -128.0}) {
        SCOPED_TRACE(f);
        auto screen = makeScreen(2, f);
        EXPECT_EQ(screen->fullScreenOffset(), static_cast<int>(f));
        const auto& components = screen->components();
        ASSERT_EQ(components.size(), 7u);
        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(components[k]->type(), k);
            // Slots 0 to 2 are the left column and move with f, slots 4 to 6 are the right one and
            // move against it, and slot 3 keeps its place.
            const double shift = k < 3 ? f : k > 3 ? -f : 0;
            EXPECT_DOUBLE_EQ(components[k]->x(), slots[k][0] + shift);
            EXPECT_DOUBLE_EQ(components[k]->y(), slots[k][1]);
            auto bg = components[k]->bgShape();
            // Stops the test here when there is no background, since the next lines dereference
            // it.
            ASSERT_TRUE(bg);
            EXPECT_DOUBLE_EQ(bg->x(), slots[k][0] + (k == 3 ? f : shift));
            EXPECT_NEAR(bg->width(), slots[k][2] + (k == 3 ? 2 * -f : 0), 1);
            EXPECT_DOUBLE_EQ(bg->alpha(), 0.4);
        }
        EXPECT_TRUE(dynamic_cast<NumberCallingView*>(components[0].get()));
        EXPECT_TRUE(dynamic_cast<CardsComponent*>(components[3].get()));
        EXPECT_TRUE(dynamic_cast<NumberChartView*>(components[6].get()));
        ASSERT_TRUE(screen->homeButton());
        EXPECT_DOUBLE_EQ(screen->homeButton()->x(), 6 + f);
        EXPECT_TRUE(screen->homeButton()->visible());
        screen->cleanUp();
        root->removeChild(screen);
    }
}

TEST_F(GameScreenView, CardsArePlacedByTheirCount) {
    // The two-card figures follow from the art: each card gets (600 - 2 x 3 - 10) / 2 = 292 of
    // width, so the scale is 292 / 277 = 1.0542. The first x is 3 + 2.5 x 1.0542 = 5.635 and the
    // second lies 292 + 10 further on. With three cards the last stands midway between the upper
    // two, (12 + 302) / 2 = 157.
    struct Case {
        int cards;
        std::vector<std::array<double, 3>> places;  // x, y, scale
    } cases[] = {
        {1, {{84, 190, 1.59}}},
        // Two grow into the card area's width (600, the art 277 wide from -2.5), 3 from its sides
        // and 10 apart, across the middle of its height.
        {2, {{5.635, 263.159, 1.0542}, {307.635, 263.159, 1.0542}}},
        {3, {{12, 74, 1}, {302, 74, 1}, {157, 423, 1}}},
        {4, {{12, 74, 1}, {302, 74, 1}, {12, 423, 1}, {302, 423, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        // Cards and round data outlive the screen in the fixture, so both are emptied before the
        // next count is dealt; leftovers would take the first places.
        for (auto& card : cards)
            card->cleanUp();
        cards.clear();
        room->cleanCurrentGameData(ModelKeys::model());
        auto screen = makeScreen(c.cards);
        addCards(c.cards);
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            auto card = screen->getCard(static_cast<int>(i));
            ASSERT_TRUE(card) << i;
            EXPECT_NEAR(card->x(), c.places[i][0], 0.001) << i;
            EXPECT_NEAR(card->y(), c.places[i][1], 0.001) << i;
            EXPECT_NEAR(card->scale(), c.places[i][2], 0.0001) << i;
        }
        EXPECT_FALSE(screen->getCard(c.cards)) << "no card past the count";
        screen->cleanUp();
        root->removeChild(screen);
        // Lets go of the fixture's own hold on the screen, which removeChild does not touch.
        gameScreen.reset();
    }
}

// The round's end (summary, rewards, next buy-card screen) waits on the banner: it comes once,
// at the banner's end or, when the screen goes first, on the turn after it went.
TEST_F(GameScreenView, TheBannersEndComesOnceEvenWhenTheScreenGoesFirst) {
    // One pass lets the banner run out, the other takes the screen away while the banner is still
    // up.
    for (const bool screenGoes : {false, true}) {
        SCOPED_TRACE(screenGoes);
        auto screen = makeScreen(1);
        int ends = 0;
        // The callback holds a reference to ends, so it must have run, or be gone, before the pass
        // finishes; the last advance also sees to that.
        screen->showGameOver("ROUND OVER", [&] { ++ends; });
        host.advance(500);
        EXPECT_EQ(ends, 0);
        if (screenGoes) {
            screen->cleanUp();
            root->removeChild(screen);
            EXPECT_EQ(ends, 0) << "not from inside the clean-up";
            host.advance(1);
            EXPECT_EQ(ends, 1);
        } else {
            // 500 + 1300 = 1800 ms after the start the banner is over.
            host.advance(1300);
            EXPECT_EQ(ends, 1);
            screen->cleanUp();
            root->removeChild(screen);
        }
        // Gives a timer left over from the banner the time to fire a second time.
        host.advance(3000);
        EXPECT_EQ(ends, 1) << "once";
        gameScreen.reset();
    }
}

TEST_F(GameScreenView, AScreenWithoutAComponentLogsTheIdAndGivesNothing) {
    auto screen = makeScreen(1);
    // Drops what building the screen logged, so that the search below sees the output of
    // getComponent alone.
    lines.clear();
    EXPECT_FALSE(screen->getComponent(9));
    // The text is compared as it is logged, spelling included; changing the message means changing
    // it here too.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Unknown type of compoments in gameScreen 9") != std::string::npos;
    }));
}

// The player's data is set before the screen is built. The button still exists for such a player
// and is merely hidden, so code that asks for it gets an object.
TEST_F(GameScreenView, ABrandNewPlayerSeesNoHomeButton) {
    player->initData(ModelKeys::model(), *platform::Json::parse(R"({"user_info": {"xp": 1, "level": 1}})"));
    auto screen = makeScreen(1);
    ASSERT_TRUE(screen->homeButton());
    EXPECT_FALSE(screen->homeButton()->visible());
}

TEST_F(GameScreenView, TheBallCallerShowsTheNewestBigAndSlidesTheOthersAlongItsRow) {
    auto screen = makeScreen(2);
    auto* caller = screen->numberCallingView();
    ASSERT_TRUE(caller);
    // Before the first call the big ball's place is not empty: a ball waits there for its number.
    auto waiting = caller->waitingBall();
    ASSERT_TRUE(waiting && waiting->parent() == caller);
    EXPECT_DOUBLE_EQ(waiting->x(), 58);
    EXPECT_GT(waiting->width(), 20);
    // The waiting ball is held in a local pointer, so its missing parent can be checked after the
    // caller has let it go.
    screen->newNumberCall(callOf(7));
    EXPECT_FALSE(caller->waitingBall());
    EXPECT_FALSE(waiting->parent()) << "the first call takes its place";
    ASSERT_EQ(caller->balls().size(), 1u) << "the first ball is shown at once";
    EXPECT_EQ(gameSounds(), (std::vector<std::string>{"b7"}));
    EXPECT_DOUBLE_EQ(caller->balls()[0].display->x(), 58);
    EXPECT_DOUBLE_EQ(caller->balls()[0].display->scale(), 1);
    EXPECT_TRUE(screen->numberChart());
    auto* chart = dynamic_cast<NumberChartView*>(screen->numberChart());
    // A number n has column (n - 1) / 15 and row (n - 1) % 15, so 7 lights column 0, row 6.
    EXPECT_TRUE(chart->marker(0, 6)->visible());

    screen->newNumberCall(callOf(20));
    EXPECT_EQ(caller->balls().size(), 1u) << "the new ball waits for the old one to shrink";
    host.advance(250);
    ASSERT_EQ(caller->balls().size(), 2u);
    // balls() runs from newest to oldest: index 0 is the big ball and index 1 stands first in the
    // row of small ones.
    EXPECT_EQ(caller->balls()[0].number, 20);
    EXPECT_DOUBLE_EQ(caller->balls()[1].display->x(), 233);
    EXPECT_NEAR(caller->balls()[1].display->scale(), 0.675, 1e-9);
    EXPECT_EQ(gameSounds().back(), "i20");

    // Each call gets 350 ms to finish its slide before the next. Seven more balls on top of 7 and
    // 20 make nine, a full row.
    for (int n : {31, 46, 61, 8, 22, 35, 50}) {
        screen->newNumberCall(callOf(n));
        host.advance(350);
    }
    ASSERT_EQ(caller->balls().size(), 9u) << "one big and eight small";
    screen->newNumberCall(callOf(70));
    EXPECT_EQ(caller->balls().size(), 8u) << "the oldest goes at once";
    host.advance(350);
    EXPECT_EQ(caller->balls().size(), 9u);
    EXPECT_EQ(caller->balls().front().number, 70);
    // Small balls stand 70.25 apart from 233 on, so the last of them, index 8, is at 233 + 7 x
    // 70.25 = 724.75.
    for (std::size_t i = 1; i < caller->balls().size(); ++i)
        EXPECT_NEAR(caller->balls()[i].display->x(), 233 + (static_cast<double>(i) - 1) * 70.25, 1e-6) << i;
    EXPECT_EQ(count("LoggerEvent.logEvent"), 10u) << "an analytics record per call";
}

TEST_F(GameScreenView, TheFinalCountdownTakesTheBigBallsPlace) {
    auto screen = makeScreen(2);
    auto* caller = screen->numberCallingView();
    for (int n : {7, 20, 33}) {
        screen->newNumberCall(callOf(n));
        host.advance(350);
    }
    // The countdown arrives as a server event, not through a call on the screen, so the path from
    // the dispatcher to the caller is covered too.
    dispatch(std::make_shared<core::BingoSFSEvent>(
        core::BingoSFSEvent::FINAL_COUNT_DOWN,
        std::make_shared<core::EventDataVO>(*platform::Json::parse(R"({"count_down": 10})"))));
    host.advance(350);
    ASSERT_TRUE(caller->countdownText());
    EXPECT_EQ(caller->countdownText()->text(), "Game Ends in");
    auto time = std::dynamic_pointer_cast<platform::display::TextField>(caller->getChildByName("countdownTime"));
    ASSERT_TRUE(time);
    EXPECT_EQ(time->text(), "00:10");
    EXPECT_EQ(caller->balls().size(), 2u) << "the oldest ball went, the big one joined the row";
    for (const auto& ball : caller->balls())
        EXPECT_NEAR(ball.display->scale(), 0.675, 1e-9);
    // The three number calls add nothing to this count; their sounds are listed by gameSounds().
    EXPECT_EQ(count("SoundPlayEvent.play"), 1u);
    dispatch(std::make_shared<core::BingoSFSEvent>(
        core::BingoSFSEvent::FINAL_COUNT_DOWN,
        std::make_shared<core::EventDataVO>(*platform::Json::parse(R"({"count_down": null})"))));
    EXPECT_EQ(count("SoundPlayEvent.play"), 1u) << "a countdown without its figure is ignored";
    dispatch(std::make_shared<core::BingoSFSEvent>(
        core::BingoSFSEvent::FINAL_COUNT_DOWN,
        std::make_shared<core::EventDataVO>(*platform::Json::parse(R"({"count_down": 9})"))));
    // The field fetched at the first countdown shows the new time, so later events rewrite it and
    // do not build another.
    EXPECT_EQ(time->text(), "00:09");
    EXPECT_EQ(count("SoundPlayEvent.play"), 2u);
}

TEST_F(GameScreenView, TheChartMarksEachCalledNumberInItsColumnOnce) {
    auto screen = makeScreen(1);
    auto* chart = dynamic_cast<NumberChartView*>(screen->numberChart());
    ASSERT_TRUE(chart);
    // 75 belongs at column 4, row 14 and 38 at column 2, row 7. The repeated 38 must leave row 8
    // dark, which shows that the row comes from the number and not from a tally of calls.
    for (int n : {75, 1, 38, 38})
        chart->select(n);
    EXPECT_TRUE(chart->marker(4, 14)->visible());
    EXPECT_TRUE(chart->marker(0, 0)->visible());
    EXPECT_TRUE(chart->marker(2, 7)->visible());
    EXPECT_FALSE(chart->marker(2, 8)->visible());
    EXPECT_DOUBLE_EQ(chart->marker(4, 14)->x(), 5 + 7 + 4 * 33.7);
    EXPECT_DOUBLE_EQ(chart->marker(4, 14)->y(), 12 + 28 + 14 * 29.7);
    // A four-column chart has no place for 61 to 75.
    chart->generateCells({{1, 2, 3}, {16, 17}, {31}, {46}});
    chart->select(70);
    // Number 1 lit marker(0, 0) before, so this loop also shows that generateCells starts with
    // every first-row mark off.
    for (std::size_t c = 0; c < 4; ++c)
        EXPECT_FALSE(chart->marker(c, 0)->visible());
    chart->select(17);
    EXPECT_TRUE(chart->marker(1, 1)->visible());
}

TEST_F(GameScreenView, ChartDiscsTakeTheirColumnsColourUnlessTheRoomGivesItsOwn) {
    const std::uint32_t columns[] = {0x2D8CFF, 0xFF4D4D, 0xC9CED6, 0x3CC13B, 0xFFA31A};
    // 16733367 is 0xFF54B7 in decimal, so the hex string and the plain number must give the same
    // colour. A text that is no number counts as no colour at all.
    struct Case {
        const char* config;
        std::optional<std::uint32_t> room;  // none: every column its own colour
    } cases[] = {
        {"{}", std::nullopt},
        {R"({"numberChartColor": "0xFF54B7"})", 0xFF54B7},
        {R"({"numberChartColor": 16733367})", 0xFF54B7},
        {R"({"numberChartColor": "pink"})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        // The room takes its config before the screen is built, so that the new chart finds the
        // colour.
        room->init("room_1_card4", settings->getRoomBySFSId("room_1_card4"), *platform::Json::parse(c.config));
        auto screen = makeScreen(1);
        auto* chart = dynamic_cast<NumberChartView*>(screen->numberChart());
        ASSERT_TRUE(chart);
        for (std::size_t column = 0; column < 5; ++column)
            EXPECT_EQ(chart->discColor(column), c.room.value_or(columns[column])) << column;
        screen->cleanUp();
        root->removeChild(screen);
        gameScreen.reset();
    }
}

}  // namespace
}  // namespace bingo::testing
