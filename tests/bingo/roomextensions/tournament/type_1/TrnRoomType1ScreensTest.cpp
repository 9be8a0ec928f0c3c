/*
 * Shows a tournament's round summary and its buy-card screen with real art, and compares their
 * texts with the round items on the model. The model is mapped as the RoomModel singleton, so the
 * popup works on the same instance that the tests prepare. For the summary, item counts and the
 * started mark must be set before the popup is dispatched, since opening it books the points and
 * uses up the mark. The buy-card test instead pushes each value into the screen by hand. Time
 * moves only through host.advance, which has to run before results are read.
 */
#include <gtest/gtest.h>

#include "bingo/roomextensions/tournament/type_1/TrnRoomType1BuyCard.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1GameSummary.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1GameSummaryMediator.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1RoomModel.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/popups/PopupGameSummaryMediator.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using bingotest::userData;
using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::TextField;
using Model = TrnRoomType1RoomModel;

// The tournament's own screens at the device scale, on the shipped settings, locale and art: the
// round summary with its points table over the running game, and the buy-card screen (both
// drawn into docs/screens/tournament_*.png).
class TrnRoomType1ScreensTest : public bingotest::HudTestContext,
                                protected core::nsVOSetter::Open,
                                protected core::nsViewSetter::Open {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        // Ties the popup's class to its mediator before any popup is opened; the tests only
        // dispatch a creation event and never build the mediator themselves.
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<TrnRoomType1GameSummary>(),
                                        platform::mvc::ClassRef::of<TrnRoomType1GameSummaryMediator>());
        context->commandMap()->mapEvent(core::LoadAssetEvent::LOAD_CLASSES,
                                        platform::mvc::ClassRef::of<bingotest::TestLoadClassesCommand>());
        // Counting starts before the sign-in below, so the zero expected at the end of the summary
        // test covers the sign-in as well as all its popups.
        context->eventDispatcher()->addEventListener(PlayerStatChangeEvent::SET_VALUES,
                                                     [this](platform::events::Event&) { ++statChanges; });
        makeScreen();
        signIn(userData(8, 5200, 4000, 30, 5, 3));
        player->collections()->initFrom(bingo::testing::ModelKeys::model(), {"20"});
        // Mapping first and then asking the injector makes this the shared instance. A model built
        // directly would be a second one, and scores booked by the popup would not show up in it.
        injector().mapSingletonOf<RoomModel, Model>();
        model = std::dynamic_pointer_cast<Model>(injector().getInstance<RoomModel>());
        ASSERT_TRUE(model);
        const Value config = platform::Json::parseOr(bingotest::readAsset("rooms/tournament.json"), Value::object());
        model->init("room_20_tournament", settings->getRoomBySFSId("room_20_tournament"), config);
        ASSERT_EQ(model->loadedClasses().size(), 2u);
        auto bg = std::dynamic_pointer_cast<DisplayObjectContainer>(background());
        // The background is only decoration for the pictures, so a missing one is skipped rather
        // than failing the setup.
        if (bg) viewport->bgContainer()->addChild(bg);
    }
    // Loads the library before looking up its class, then returns only the child named "bg" of the
    // created art. Each failed step gives null.
    platform::display::DisplayObjectPtr background() {
        bingotest::loadLibrary(*settings, "bg_room_classic");
        auto art = bingotest::artClass("RoomBgClassic");
        auto made = art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->create()) : nullptr;
        return made ? made->getChildByName("bg") : nullptr;
    }
    // Writes absolute counts by adding the difference to the present one, and marks the tournament
    // active. The 120 points booked in the summary's first case are thus taken back by adding -120
    // before the second case.
    void setItems(int left, int round1, int round2, int round3) {
        for (auto [id, value] : {std::pair{Model::ITM_ID_ACTIVE, 1},
                                 {Model::ITM_ID_ROUND_LEFT, left},
                                 {Model::ITM_ID_ROUND_1_SCORE, round1},
                                 {Model::ITM_ID_ROUND_2_SCORE, round2},
                                 {Model::ITM_ID_ROUND_3_SCORE, round3}})
            model->addItem(id, value - model->itemCount(id));
    }
    // Opens the summary through the popup event and returns it, or null with a recorded failure if
    // no popup of this type is in front. Chips, XP and chests are copied into the value object by
    // its setters, while the tournament points are passed only inside raw.
    std::shared_ptr<TrnRoomType1GameSummary> openSummary(const Value& raw) {
        auto vo = std::make_shared<PopupVOGameSummary>(raw);
        vo->setChips(nsVOSetterKey(), raw.get("chips").toInt());
        vo->setXp(nsVOSetterKey(), raw.get("xp").toInt());
        vo->setChest(nsVOSetterKey(), raw.get("chest").toInt());
        vo->setInfo(nsVOSetterKey(), "");
        dispatch(std::make_shared<core::PopupCreateEvent>(std::make_shared<core::PopupCreateEventVO>(
            core::PopupCreateEventVO::classOf<TrnRoomType1GameSummary>(), vo)));
        host.advance(300);
        auto popup = controller->activePopups().empty()
                         ? nullptr
                         : std::dynamic_pointer_cast<TrnRoomType1GameSummary>(controller->activePopups().front());
        // A fatal assertion can't be used in a function that returns a value, so this one only
        // records the failure and the caller has to check the pointer.
        EXPECT_TRUE(popup);
        return popup;
    }
    // Finds the popup's table by its content, as the child holding the total field, searching from
    // the topmost child down.
    static std::shared_ptr<DisplayObjectContainer> art(const core::Popup& popup) {
        // The test comes before the decrement, so the unsigned index runs from the last child to 0
        // without wrapping, and a popup with no children skips the loop.
        for (std::size_t i = popup.numChildren(); i-- > 0;) {
            auto child = std::dynamic_pointer_cast<DisplayObjectContainer>(popup.getChildAt(i));
            if (child && child->getChildByName("roundPointsTxtTotal")) return child;
        }
        return nullptr;
    }
    static std::string textOf(const core::Popup& popup, const std::string& name) {
        auto table = art(popup);
        auto field = table ? std::dynamic_pointer_cast<TextField>(table->getChildByName(name)) : nullptr;
        return field ? field->text() : "<none>";
    }

    std::shared_ptr<Model> model;
    int statChanges = 0;
};

// The summary books the round's points on its item once, and only for a round this room's screen
// bought; its table shows the rounds played and the total of those above 0.
TEST_F(TrnRoomType1ScreensTest, TheSummaryBooksTheStartedRoundAndShowsTheTable) {
    // The round just played is 3 minus the rounds left, and later rows read "Not played yet". With
    // 0 left, 410 points go to round 3 and the total is 300 + 0 + 410 = 710. With 3 left the
    // result is round 0, which has no item to book on.
    struct Case {
        int left, round1, round2, round3;
        bool started;
        int points;
        std::vector<std::string> rows;
        std::string total;
        std::vector<int> items;
    } cases[] = {
        // The round just sold: round 1.
        {2, 0, 0, 0, true, 120, {"120 pts", "Not played yet", "Not played yet"}, "120 pts", {120, 0, 0}},
        // No round was taken: nothing to book.
        {3, 0, 0, 0, true, 80, {"Not played yet", "Not played yet", "Not played yet"}, "0 pts", {0, 0, 0}},
        // A round the screen did not buy (one bought before a restart): shown, not booked again.
        {1, 300, 0, 0, false, 250, {"300 pts", "0 pts", "Not played yet"}, "300 pts", {300, 0, 0}},
        // The last round; a played round of 0 points shows 0.
        {0, 300, 0, 0, true, 410, {"300 pts", "0 pts", "410 pts"}, "710 pts", {300, 0, 410}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        setItems(c.left, c.round1, c.round2, c.round3);
        // The mark has to be set before the popup opens, because it decides whether the points are
        // booked. Without it the 250 points of the third case leave the items at 300, 0, 0.
        if (c.started) model->roundStarted();
        Value raw = Value::object();
        raw.set("tor_poins", c.points);
        raw.set("chest", 2);
        raw.set("chips", 40);
        raw.set("xp", 25);
        auto popup = openSummary(raw);
        ASSERT_TRUE(popup);
        // Taking the mark also clears it. It must be gone even in the second case, where the round
        // was marked but there was nothing to book.
        EXPECT_FALSE(model->takeStartedRound()) << "booked once";
        EXPECT_EQ(model->itemCount(Model::ITM_ID_ROUND_1_SCORE), c.items[0]);
        EXPECT_EQ(model->itemCount(Model::ITM_ID_ROUND_2_SCORE), c.items[1]);
        EXPECT_EQ(model->itemCount(Model::ITM_ID_ROUND_3_SCORE), c.items[2]);
        for (int i = 0; i < 3; ++i) {
            // The labels are numbered from 1 but the points fields from 0, so "RoundText_1"
            // belongs with "roundPointsTxt0".
            EXPECT_EQ(textOf(*popup, "RoundText_" + std::to_string(i + 1)), "Round " + std::to_string(i + 1) + ":");
            EXPECT_EQ(textOf(*popup, "roundPointsTxt" + std::to_string(i)), c.rows[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(textOf(*popup, "roundPointsTxtTotal"), c.total);
        EXPECT_EQ(textOf(*popup, "titleScoreTxt"), "Tournament points");
        auto cont =
            std::dynamic_pointer_cast<platform::display::SimpleButton>(art(*popup)->getChildByName("continueBtn"));
        ASSERT_TRUE(cont);
        EXPECT_TRUE(cont->enabled()) << "nothing to wait for";
        // Gives the running numbers time to reach their end values before they are read.
        host.advance(5000);
        EXPECT_EQ(textOf(*popup, "chipsTxt"), "40") << "counted, not granted";
        EXPECT_EQ(textOf(*popup, "collectionsTxt"), "2") << "the chests count among the items";
        EXPECT_TRUE(popup->chestsOnShow().empty());
        // Only the last case has no rounds left, so the picture is taken once, with all three rows
        // played.
        if (c.left == 0) shoot("tournament_summary.png");
        popup->close();
        // Lets the closed popup leave the active list, since the next openSummary takes whichever
        // popup is in front.
        host.advance(600);
    }
    // Checked after the loop, so it holds for all four summaries together, though each was given
    // chips, XP and chests.
    EXPECT_EQ(statChanges, 0) << "no chips, XP, coins or keys from this summary";
    EXPECT_TRUE(paramsOf(PopupGameSummaryMediator::API).empty()) << "no chest is unlocked";
}

// The buy-card screen between rounds, as a player sees it in the second round.
TEST_F(TrnRoomType1ScreensTest, TheBuyCardScreen) {
    auto screen = std::make_shared<TrnRoomType1BuyCard>();
    screen->init(pool, locale, 4, 0, model);
    viewport->gameContainer()->addChild(screen);
    setItems(2, 340, 0, 0);
    // The screen counts rounds from 0 and getCollectionId from 1. Only round 1 has points here, so
    // the other two fields are handed 0.
    for (int i = 0; i < 3; ++i)
        screen->setRoundPoints(nsViewSetterKey(), i, model->itemCount(Model::getCollectionId(i + 1)));
    screen->setRoundPoints(nsViewSetterKey(), -1, model->totalPoints());
    screen->setPointsSlabs(nsViewSetterKey(), model->pointsSlabs(), model->pointsSlabsRewards());
    // 18 hours, 42 minutes and 7 seconds make 67327000 ms, which the screen must show as 18:42:07.
    screen->updateFreeEntryTimer(nsViewSetterKey(), 18 * 3600000.0 + 42 * 60000 + 7000);
    screen->setBuyState(nsViewSetterKey(), TrnRoomType1BuyCard::BUY_STATE_RESUME, "2");
    screen->setMsgBingosLeft(3);
    bingotest::loadLibrary(*settings, "ast_pro_20");
    auto promo = bingotest::artClass("RoomPromo_20");
    auto logo = promo ? std::dynamic_pointer_cast<DisplayObjectContainer>(promo->create()) : nullptr;
    // Covers both a missing promo class and art without a logo, before the child is handed to the
    // screen.
    ASSERT_TRUE(logo && logo->getChildByName("logo"));
    screen->addRoomLogo(logo->getChildByName("logo"));
    host.advance(1500);
    EXPECT_EQ(screen->text("pointsTotalTxt"), "340");
    EXPECT_EQ(screen->text("tournamentTimerTxt"), "18:42:07");
    EXPECT_EQ(screen->stateText(), "PLAY (2 LEFT)");
    shoot("tournament_buycard.png");
    screen->cleanUp();
}

}  // namespace
}  // namespace bingo
