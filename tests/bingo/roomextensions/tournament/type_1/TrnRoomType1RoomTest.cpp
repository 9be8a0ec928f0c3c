/*
 * Enters a tournament room, then checks the model it yields and the buy-card screen set up on that
 * model. SetUp swaps in the settings and locale first, because entering the room reads from what
 * the injector holds. From there the tests either set the round items and read the model's
 * answers, or push states into a screen and read its texts and frames back. Events the screen
 * sends are collected in fixture lists that a test with several cases has to clear itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/TournamentEvent.h"
#include "bingo/roomextensions/tournament/type_1/TournamentSettings.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1BuyCard.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1Classes.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1RoomModel.h"
#include "bingo/support/RoomFixture.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace bingo::testing {
namespace {

using Screen = TrnRoomType1BuyCard;
using Model = TrnRoomType1RoomModel;

// The tournament room entered as the lobby enters it, with its packaged configuration and art,
// and its buy-card screen set up on that art.
class TrnRoomType1RoomTest : public RoomFixture, protected core::nsViewSetter::Open {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // The tournament room is written into the settings text and the document is remapped
        // before enter() below, as the shared room settings get this room only here.
        settings = useSettings(injector(), withTournamentRoom(kRoomSettingsXml, folder.path().string()));
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/locale/en.xml");
        std::stringstream text;
        text << in.rdbuf();
        locale = std::make_shared<core::LocaleXML>();
        locale->initialize(*platform::xml::XmlDocument::parse(text.str()));
        injector().unmap<core::LocaleXML>();
        injector().mapValue(locale);
        player->collections()->initFrom(key, {"20"});
        // The counter lives in a shared pointer that the listener copies. The listener stays
        // registered after SetUp returns, so a counter on the stack would be left dangling.
        auto joins = std::make_shared<int>(0);
        context->eventDispatcher()->addEventListener(core::SmartFoxConnectorEvent::ENTER_ROOM,
                                                     [joins](platform::events::Event&) { ++*joins; });
        enter("room_20_tournament");
        // Entering is asynchronous, so the model is fetched only once the ENTER_ROOM event has
        // been counted; on a timeout the recorded lines are printed with the failure.
        ASSERT_TRUE(runUntil([&] { return *joins > 0; })) << ::testing::PrintToString(lines);
        model = std::dynamic_pointer_cast<Model>(roomModel());
        ASSERT_TRUE(model);
    }
    // Sets absolute counts although addItem takes a change: the difference to the present count is
    // added. Going from 900 points to 0 adds -900, so cases can follow one another on one model in
    // any order.
    void setItems(int left, int round1, int round2, int round3) {
        for (auto [id, value] : {std::pair{Model::ITM_ID_ROUND_LEFT, left},
                                 {Model::ITM_ID_ROUND_1_SCORE, round1},
                                 {Model::ITM_ID_ROUND_2_SCORE, round2},
                                 {Model::ITM_ID_ROUND_3_SCORE, round3}})
            model->addItem(id, value - model->itemCount(id));
    }
    // Builds a screen on the room's pool, locale and model and records what it sends out. The
    // screen is never put on a stage, and the caller ends its use with cleanUp().
    std::shared_ptr<Screen> makeScreen() {
        auto screen = std::make_shared<Screen>();
        screen->init(pool, locale, 4, 0, model);
        screen->addEventListener(core::BaseView::DISPATCH_CONTEXT_EVENT, [this](platform::events::Event& e) {
            // A context event carries the real event inside its data, so it is unwrapped first;
            // anything but a viral event fails the cast and is not recorded.
            auto wrapped = static_cast<core::GameEvent&>(e).eventData()->data().native<core::GameEvent>();
            if (auto viral = std::dynamic_pointer_cast<BingoViralEvent>(wrapped))
                shares.push_back(viral->post()->data());
        });
        screen->addEventListener(TournamentEvent::EVENT_COLLECT_REWARD, [this](platform::events::Event& e) {
            collects.push_back(static_cast<core::GameEvent&>(e).eventData()->data().toBool());
        });
        return screen;
    }
    // Gives 0 for a null pointer or a clip of another type. Frames count from 1, so 0 can't match
    // a frame that a test expects.
    static int frameOf(const platform::display::DisplayObjectPtr& clip) {
        auto mc = std::dynamic_pointer_cast<platform::display::MovieClip>(clip);
        return mc ? mc->currentFrame() : 0;
    }
    // Dispatches the event straight to the target instead of going through pointer input, so it
    // works for a screen that is on no stage.
    static void click(const platform::display::DisplayObjectPtr& target) {
        target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }

    std::shared_ptr<Model> model;
    std::vector<platform::Value> shares;
    // One entry for each collect event, holding the flag it carried: true when the reward is
    // shared as well.
    std::vector<bool> collects;
};

TEST_F(TrnRoomType1RoomTest, TheRoomReadsItsSlabsFeeAndRoundsFromItsCollection) {
    EXPECT_EQ(model->roomType(), RoomModel::TYPE_TOURNAMENT_TYPE_1);
    EXPECT_TRUE(model->hasTournament());
    // The thresholds are the keys of the rewards map in the room's level_info, and the fee and the
    // number of rounds come from the same text, so a change there has to be repeated here.
    EXPECT_EQ(model->pointsSlabs(), (std::vector<std::int64_t>{0, 400, 800, 1200, 1600}));
    EXPECT_EQ(model->entryFee(), 500);
    EXPECT_EQ(model->entryFeeCurrency(), "1");
    EXPECT_EQ(model->totalAwardedRounds(), 3);
    EXPECT_FALSE(model->flyingXPEnabled());
    EXPECT_FALSE(model->hasHowToPlayPopup());
    EXPECT_EQ(model->loadedClasses().size(), 2u);
    const auto rewards = model->pointsSlabsRewards();
    ASSERT_EQ(rewards.size(), 5u);
    EXPECT_EQ(rewards[3]->rewards().size(), 2u) << "chips and coins";
    // This compares pointers, not contents. The first list is still held by rewards, so the second
    // read can't reuse its address and pass or fail by chance.
    EXPECT_NE(rewards[0], model->pointsSlabsRewards()[0]) << "a new list on every read";
    EXPECT_TRUE(TrnRoomType1Classes::getClass(std::string(TrnRoomType1Classes::PACKAGE) + "::TrnRoomType1BuyCard"));
    EXPECT_FALSE(TrnRoomType1Classes::getClass("com.torvik.bingo.roomextensions.special.rm_14::SplRoom14CardView"));
}

// The slab a tournament pays: the highest threshold at or below the total, once no round is left.
TEST_F(TrnRoomType1RoomTest, TheRewardIsTheHighestSlabAtOrBelowTheTotal) {
    struct Case {
        int left, round1, round2, round3, index;
    } cases[] = {
        {1, 900, 900, 0, 0},     // rounds left: the first slab whatever the points
        {0, 0, 0, 0, 0},         // 0 reaches the lowest threshold, 0
        {0, 399, 0, 0, 0},       // just short of 400
        {0, 400, 0, 0, 1},       // a total equal to a threshold reaches it
        {0, 300, 300, 199, 1},   // 799
        {0, 300, 300, 200, 2},   // 800, over three rounds
        {0, 1200, 399, 0, 3},    // 1599
        {0, 1600, 0, 0, 4},      // the top slab
        {0, 5000, 900, 100, 4},  // far above it
    };
    for (const auto& c : cases) {
        // All cases run on one model. The first leaves 1800 points and one round, and the second
        // has to bring every item back to 0 before its index means anything.
        setItems(c.left, c.round1, c.round2, c.round3);
        // Plus binds tighter than the stream operator, so a failure prints the total, such as
        // 1599, and not three separate scores.
        EXPECT_EQ(model->calculateRewardIndex(), c.index) << c.round1 + c.round2 + c.round3 << " left " << c.left;
    }
}

// Each buy state shows its frame, its text and its icon; points not above 0 show "---".
TEST_F(TrnRoomType1RoomTest, TheScreenShowsEachBuyStateAndThePoints) {
    auto screen = makeScreen();
    ASSERT_TRUE(screen->statesClip());
    struct Case {
        int state;
        std::string text;
        int icon, frame;
        std::string shown;
    } cases[] = {
        {Screen::BUY_STATE_ENTER_FREE, "", 0, 1, "PLAY FREE"},
        {Screen::BUY_STATE_ENTER_PAID, "500", 1, 4, "500"},
        {Screen::BUY_STATE_RESUME, "2", 0, 1, "PLAY (2 LEFT)"},
        {Screen::BUY_STATE_COLLECT_REWARD, "3000", 2, 3, "3000"},
        {Screen::BUY_STATE_WAITING_FOR_GAME, "", 0, 2, "WAITING..."},
    };
    // One screen goes through all the states, so each case also checks that nothing of the state
    // before it is left. Free entry and resume share frame 1 and differ only in their text.
    for (const auto& c : cases) {
        screen->setBuyState(nsViewSetterKey(), c.state, c.text, c.icon);
        EXPECT_EQ(screen->statesClip()->currentFrame(), c.frame) << c.state;
        EXPECT_EQ(screen->stateText(), c.shown) << c.state;
        // An icon of 0 marks a state for which no icon is checked.
        if (c.icon > 0) {
            EXPECT_EQ(frameOf(screen->statesClip()->getChildByName("iconMc")), c.icon) << c.state;
        }
    }
    // Indexes 0 to 2 address the rounds and -1 the total. The first row fixes the tuple type, and
    // the plain braced rows after it are converted to that type.
    for (auto [index, points, name, shown] : {std::tuple{0, 0, "pointsTxt0", "---"},
                                              {1, 120, "pointsTxt1", "120"},
                                              {2, -5, "pointsTxt2", "---"},
                                              {-1, 0, "pointsTotalTxt", "---"},
                                              {-1, 935, "pointsTotalTxt", "935"}}) {
        screen->setRoundPoints(nsViewSetterKey(), index, points);
        EXPECT_EQ(screen->text(name), shown) << index << " " << points;
    }
    screen->setPointsSlabs(nsViewSetterKey(), model->pointsSlabs(), model->pointsSlabsRewards());
    // Row i stands on frame i + 1 and shows threshold i, so row 3 is on frame 4 with 1200.
    for (int i = 0; i < 5; ++i) {
        auto row = screen->slabRow(i);
        ASSERT_TRUE(row);
        EXPECT_EQ(frameOf(row), i + 1);
        auto points = std::dynamic_pointer_cast<platform::display::TextField>(row->getChildByName("pointsTxt"));
        EXPECT_EQ(points->text(), std::to_string(model->pointsSlabs()[static_cast<std::size_t>(i)]));
    }
    // The time is given in milliseconds: 86399000 is 86399 seconds, one short of a full day.
    // Negative time is shown as zero.
    for (auto [ms, shown] : {std::pair{-1.0, "00:00:00"}, {0.0, "00:00:00"}, {86399000.0, "23:59:59"}}) {
        screen->updateFreeEntryTimer(nsViewSetterKey(), ms);
        EXPECT_EQ(screen->text("tournamentTimerTxt"), shown);
    }
    screen->cleanUp();
}

// The reward's share post goes out only when its box is on, and never for a guest.
TEST_F(TrnRoomType1RoomTest, CollectingSharesOnlyWhenAsked) {
    struct Case {
        bool guest, untick;
        std::size_t shares;
        bool shared;
    } cases[] = {{false, false, 1, true}, {false, true, 0, false}, {true, false, 0, false}};
    // The cases are a player who leaves the box alone, one who clicks it, and a guest. The first
    // expects a share without touching the box, so the box has to start ticked.
    for (const auto& c : cases) {
        // Both lists belong to the fixture and would otherwise carry the previous case's events
        // into the counts below.
        shares.clear();
        collects.clear();
        auto screen = makeScreen();
        screen->updateShareCheck(nsViewSetterKey(), c.guest);
        screen->setBuyState(nsViewSetterKey(), Screen::BUY_STATE_COLLECT_REWARD, "1500", 1);
        auto box = screen->statesClip()->getChildByName("shareCheck");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->visible(), !c.guest);
        if (c.untick) click(box);
        click(screen->stateButton());
        // The second click must add neither a second collect nor a second share. The collect event
        // itself goes out in all three cases; only its flag tells whether the reward was shared.
        click(screen->stateButton());
        EXPECT_EQ(shares.size(), c.shares) << "guest " << c.guest;
        if (!shares.empty()) {
            EXPECT_EQ(shares[0].toInt(), 1) << "the reward's type";
        }
        ASSERT_EQ(collects.size(), 1u) << "the button is off after the first click";
        EXPECT_EQ(collects[0], c.shared);
        screen->cleanUp();
    }
}

}  // namespace
}  // namespace bingo::testing
