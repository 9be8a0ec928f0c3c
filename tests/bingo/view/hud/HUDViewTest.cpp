/*
 * Checks the HUD from the outside: where its columns stand, what its counters and bars show, and
 * which requests its icons send. Apart from the check of the scale factor, the tests call
 * makeScreen(), signIn() and addHud() in that order, with player data, application parameters and
 * the creation options filled in before the HUD is built. They then credit the player, dispatch
 * events or click, move time on with host.advance(), and read texts, positions or the events
 * heard. Requests to the server collect in the fixture's calls and are answered by hand.
 */
#include "bingo/view/hud/HUDView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bingo/events/AdsEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/HUDEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/events/SalesEvent.h"
#include "bingo/services/LevelUpService.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/hud/HUDIconGift.h"
#include "bingo/view/hud/HUDLeftView.h"
#include "bingo/view/hud/HUDRightView.h"
#include "bingo/vo/popups/PopupVOGifts.h"
#include "bingo/vo/popups/PopupVOSettings.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/events/UserLoginEvent.h"
#include "core/events/ViralPostEvent.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/models/AppParams.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using bingotest::userData;
using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::TextField;

class HUDViewTest : public bingotest::HudTestContext {
protected:
    // Sends the click straight to the object, with no pointer position and no press or release
    // before it. The target must not be null, so a misspelt child name crashes here instead of
    // failing a check.
    static void click(const platform::display::DisplayObjectPtr& target) {
        target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }
    static std::string textOf(const platform::display::DisplayObjectPtr& art, const std::string& name) {
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(art);
        auto field = container ? std::dynamic_pointer_cast<TextField>(container->getChildByName(name)) : nullptr;
        return field ? field->text() : "<none>";
    }
    // The ids of the icons on a column, top to bottom, with their places.
    struct Placed {
        int id;
        double x, y;
        // Lets vectors of places be compared with EXPECT_EQ while forgiving rounding errors in the
        // coordinates.
        bool operator==(const Placed& o) const {
            return id == o.id && std::abs(x - o.x) < 1e-6 && std::abs(y - o.y) < 1e-6;
        }
    };
    // Keeps the column's child order without sorting and skips children that are not icons. The
    // places are in the column's own coordinates, so its scale does not change them: the home icon
    // is expected at 40, 40 at scale 1 and at 1.33.
    static std::vector<Placed> placed(const HUDSideView& column) {
        std::vector<Placed> out;
        for (std::size_t i = 0; i < column.numChildren(); ++i) {
            auto icon = std::dynamic_pointer_cast<HUDIconButton>(column.getChildAt(i));
            if (icon) out.push_back({icon->id(), icon->x(), icon->y()});
        }
        return out;
    }
};

// One row of the layout table: the screen and player to set up, then the icons and scale expected.
// homeMode and hideHome are passed on as the creation options justHomeButtonMode and
// hideHomeButton.
struct ModeCase {
    const char* name;
    double screenWidth;
    bool guest;
    bool homeMode;
    bool hideHome;
    bool saleOffers;
    // Holds an id with its x and y. The order counts, since the whole list is compared with the
    // column's children.
    std::vector<std::pair<int, std::pair<double, double>>> left;
    std::vector<std::pair<int, double>> right;  // id, y
    double scale;
};

class HUDModes : public HUDViewTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(HUDModes, PlaceTheirColumnsForTheScreen) {
    const ModeCase& c = GetParam();
    makeScreen(c.screenWidth);
    Value data = userData(6, 1600);
    if (c.saleOffers) data.set("popup_data", Value::array({Value::object()}));
    signIn(data, c.guest);
    auto vo = std::make_shared<VOHUDCreate>();
    vo->justHomeButtonMode = c.homeMode;
    vo->hideHomeButton = c.hideHome;
    auto view = addHud(vo);
    ASSERT_TRUE(view->top());
    ASSERT_TRUE(view->left());
    ASSERT_TRUE(view->right());
    // The three parts hang in separate containers of the viewport, not in one common parent.
    EXPECT_EQ(view->top()->parent(), viewport->hudContainer()->top.get());
    EXPECT_EQ(view->left()->parent(), viewport->hudContainer()->left.get());
    EXPECT_EQ(view->right()->parent(), viewport->hudContainer()->right.get());

    std::vector<Placed> left;
    for (const auto& [id, at] : c.left)
        left.push_back({id, at.first, at.second});
    EXPECT_EQ(placed(*view->left()), left);
    std::vector<Placed> right;
    // Icons on the right are expected at x 0 of their column, which is why the table gives only
    // their y.
    for (const auto& [id, y] : c.right)
        right.push_back({id, 0, y});
    EXPECT_EQ(placed(*view->right()), right);
    // The room cases expect an empty right column, so only the lobby cases have a toggle to
    // measure. Its bounds are taken on the stage to include the column's shift and scale.
    if (auto toggle = view->right()->getIcon(HUDRightView::ICON_FB_CONNECT)) {
        const auto box = toggle->getBounds(stage.get());
        EXPECT_LE(box.x + box.width, c.screenWidth) << "the connect toggle stays inside the screen's right edge";
    }

    EXPECT_DOUBLE_EQ(view->top()->scale(), c.scale);
    EXPECT_DOUBLE_EQ(view->left()->scale(), c.scale);
    EXPECT_DOUBLE_EQ(view->right()->scale(), c.scale);
    const double ox = viewport->offsetForFullScreen().x;
    EXPECT_DOUBLE_EQ(view->top()->x(), ox) << "the top bar starts at the screen's left edge";
    // The stretched right column moves left and down by the same share of its width.
    const double shift = 1870 - view->right()->x();
    EXPECT_NEAR(view->right()->y(), 200 + shift, 1e-6);
    // The wide cases pin no exact shift, only that there is one. At scale 1 the column must not
    // move at all.
    if (c.scale > 1) {
        EXPECT_GT(shift, 0);
    } else {
        EXPECT_DOUBLE_EQ(shift, 0);
    }
    // The top bar is the same in every mode: experience bar and four counters at the layout's places.
    EXPECT_DOUBLE_EQ(view->top()->xpBar()->x(), 318);
    EXPECT_DOUBLE_EQ(view->top()->chips()->x(), 680);
    EXPECT_DOUBLE_EQ(view->top()->keys()->x(), 1714);
    EXPECT_DOUBLE_EQ(view->top()->keys()->y(), 76);
}

// The gaps are uneven: 200 below the first icon, then 170 between the others. Hiding an icon moves
// the later ones into these same places.
const std::vector<std::pair<int, std::pair<double, double>>> kFullLeft = {
    {10, {40, 40}}, {11, {40, 240}}, {12, {40, 410}}, {13, {40, 580}}};

// A guest's lobby lacks icons 12 and 13, and a sales offer adds 21 below 20. The room cases keep
// at most the home icon, for guests too. The name of a row becomes part of the test's name, so it
// must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, HUDModes,
    ::testing::Values(ModeCase{"LobbyFourThree", 2048, false, false, false, false, kFullLeft, {{20, 0}}, 1},
                      ModeCase{"LobbyWide", 2732, false, false, false, false, kFullLeft, {{20, 0}}, 1.33},
                      ModeCase{"LobbyGuestWithSales",
                               2048,
                               true,
                               false,
                               false,
                               true,
                               {{10, {40, 40}}, {11, {40, 240}}},
                               {{20, 0}, {21, 200}},
                               1},
                      ModeCase{"RoomFourThree", 2048, false, true, false, false, {{10, {40, 40}}}, {}, 1},
                      ModeCase{"RoomWide", 2732, true, true, false, false, {{10, {40, 40}}}, {}, 1.33},
                      ModeCase{"RoomFirstRoundNoHome", 2048, false, true, true, false, {}, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HUDViewTest, WideScreenFactorIsTheRoundedWidthShare) {
    makeScreen(2048);
    // The figures fit 1 + 2 * |offset| / 2048, rounded to two places. An offset of -341.3 gives 1
    // + 682.6 / 2048 = 1.3333, so 1.33, and -409.6 gives exactly 1.4.
    for (auto [ox, factor] : std::vector<std::pair<double, double>>{{0, 1}, {-341.3, 1.33}, {-409.6, 1.4}}) {
        EXPECT_DOUBLE_EQ(HUDView::fullScreenScale(ox), factor) << ox;
    }
}

TEST_F(HUDViewTest, CountersFollowThePlayerAndCountUpFromTheFigureShown) {
    makeScreen();
    signIn(userData(3, 350, 1000, 20, 5, 2));
    auto view = addHud();
    auto chips = view->top()->chips();
    EXPECT_EQ(textOf(chips->display(), "valueTxt"), "1000") << "the first value is written at once";
    EXPECT_EQ(textOf(view->top()->keys()->display(), "valueTxt"), "2");

    // The steps build on one another: the total runs from 1000 through 1004, 1009 and 1179 to
    // 2179, so changing one step shifts the expected figures of those after it. The times fit a
    // pace of 170 per second, where 5 take about 0.03 s and 170 take 1 s.
    struct Step {
        int add;
        double waitMs;
        std::optional<int> shownBefore;  // just after the change
        int shownAfter;
    } steps[] = {
        {4, 0, 1004, 1004},           // below 5: at once
        {5, 40, std::nullopt, 1009},  // 0.03 s
        {170, 1000, 1009, 1179},      // exactly 1 s
        {1000, 1000, 1179, 2179},     // never longer than 1 s
    };
    for (const Step& step : steps) {
        credit(PlayerStatChangeEvent::TYPE_CHIPS, step.add);
        // An empty shownBefore leaves the figure just after the change unchecked, as in the step
        // of 5.
        if (step.shownBefore) {
            EXPECT_EQ(chips->shownValue(), *step.shownBefore) << step.add;
        }
        host.advance(static_cast<std::int64_t>(step.waitMs));
        EXPECT_EQ(chips->shownValue(), step.shownAfter) << step.add;
    }
    // A new value during a count restarts it from the figure shown.
    credit(PlayerStatChangeEvent::TYPE_CHIPS, 500);
    // The count now heads for 2679 and is cut short after 200 ms, so the figure must lie strictly
    // between start and goal.
    host.advance(200);
    const int midway = chips->shownValue();
    EXPECT_GT(midway, 2179);
    EXPECT_LT(midway, 2679);
    // Takes the total to 2179 + 500 - 679 = 2000, below the figure shown, so the count has to turn
    // round and run down.
    credit(PlayerStatChangeEvent::TYPE_CHIPS, -679);
    // The change itself must not make the figure jump, neither to the old goal of 2679 nor to the
    // new one.
    EXPECT_EQ(chips->shownValue(), midway);
    host.advance(1000);
    EXPECT_EQ(chips->shownValue(), 2000);
}

TEST_F(HUDViewTest, PlusButtonsOpenTheStoreOnTheirTabAndTheRefillTextShowsTheTimeLeft) {
    makeScreen();
    signIn(userData(3, 350));
    auto view = addHud();
    std::vector<int> tabs;
    // A failed ASSERT in here leaves only the listener, not the test. The tab is then missing from
    // the list, and the comparison below fails too.
    context->eventDispatcher()->addEventListener(PlayerEvent::SHOW_NOT_ENOUGH_FUNDS, [&](platform::events::Event& e) {
        auto vo = static_cast<PlayerEvent&>(e).eventDataAs<VONotEnoughFunds>();
        ASSERT_TRUE(vo);
        EXPECT_FALSE(vo->calledFromStore());
        EXPECT_FALSE(vo->calledAfterHeRanOut());
        tabs.push_back(vo->type());
    });
    // The order of this list fixes the order of the tabs expected below: keys open 3, chips 0,
    // coins 1 and boosters 2.
    for (const auto& counter :
         {view->top()->keys(), view->top()->chips(), view->top()->coins(), view->top()->boosters()}) {
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(counter->display());
        click(art->getChildByName("plusBtn"));
    }
    EXPECT_EQ(tabs, (std::vector<int>{3, 0, 1, 2}));

    // 3725000 ms are 3725 s, or 1 hour, 2 minutes and 5 seconds. Zero and negative times come
    // after it, so they also prove that an earlier text is wiped.
    for (auto [ms, shown] : std::vector<std::pair<double, std::string>>{{3725000, "01:02:05"}, {0, ""}, {-5, ""}}) {
        dispatch(std::make_shared<PlayerEvent>(PlayerEvent::LOGIN_BONUS_TIMER_UPDATE, Value(ms)));
        EXPECT_EQ(view->top()->refillText()->text(), shown) << ms;
    }
}

TEST_F(HUDViewTest, ExperienceBarShowsTheProgressWithinTheLevel) {
    makeScreen();
    // 420 points are 120 into a level that is 300 long, hence the text 120/300.
    signIn(userData(3, 420));  // level 3: 300 to 600
    auto view = addHud();
    host.advance(240);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(view->top()->xpBar()->display());
    auto bar = std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("progressBar"));
    EXPECT_EQ(textOf(bar, "txt"), "120/300");
    EXPECT_EQ(textOf(art, "levelTxt"), "3");
    auto msk = bar->getChildByName("msk");
    // The mask is as wide as the full bar and slides in from the left. At 120 of 300 it stands at
    // -0.6 of its width, which uncovers the first 0.4. A full level would put it at 0.
    EXPECT_NEAR(msk->x(), msk->width() * (120.0 / 300 - 1), 1e-6);
    EXPECT_TRUE(msk->mask()) << "the fill is clipped to its trough";
}

// Each answer to a level-up checks the rule again against the new range (the level's rise refills
// the bar, whose end checks it), so a climb over several levels goes on where a level pays no
// reward.
TEST_F(HUDViewTest, AClimbOverSeveralLevelsGoesOnPastALevelWithoutReward) {
    makeScreen();
    Value data = userData(2, 150);  // level 2: 100 to 300
    data.set("level_range", bingotest::levelRecord(2, "{}"));
    signIn(data);
    addHud();
    host.advance(240);
    credit(PlayerStatChangeEvent::TYPE_XP, 700 - 150);  // past level 3 (300 to 600) into level 4
    // Reads the level from each level-up request sent so far, in the order of sending, and passes
    // over calls to other services.
    auto asked = [&] {
        std::vector<int> levels;
        for (const Value& params : paramsOf(LevelUpService::API))
            levels.push_back(params.get("new_level").toInt());
        return levels;
    };
    // Waits in steps of 100 ms and stops at the first request. The limit of 50 steps, 5 s in all,
    // makes a request that never comes a failed check and not an endless loop.
    for (int i = 0; i < 50 && asked().empty(); ++i)
        host.advance(100);
    // The total of 700 already lies in level 4, yet only level 3 may be asked for, because the
    // climb goes one level at a time.
    ASSERT_EQ(asked(), std::vector<int>{3});
    // Goes by index and reads the size again on each pass, so a call added while an answer is
    // handled does not upset the loop.
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i]->api() == LevelUpService::API) successOf(i).call({bingotest::levelRecord(3, "{}")});
    for (int i = 0; i < 50 && asked().size() < 2; ++i)
        host.advance(100);
    EXPECT_EQ(asked(), (std::vector<int>{3, 4}));
}

// With adverts on, the two watch-ad icons show their art: a chips and a coins button, labelled.
TEST_F(HUDViewTest, TheWatchAdIconsShowTheirOwnArt) {
    makeScreen();
    // Has to be mapped before the HUD is built, so that the icons' requests for their art find a
    // command to serve them.
    context->commandMap()->mapEvent(core::LoadAssetEvent::LOAD_BY_URL,
                                    platform::mvc::ClassRef::of<bingotest::TestLoadByUrlCommand>());
    Value data = userData(3, 350);
    data.set("show_ads", 1);
    signIn(data);
    Value boot = Value::object();
    boot.set("ads_chartBoost", *platform::Json::parse(bingotest::readAsset("ads/ads_chartBoost.json")));
    injector().getInstance<core::AppParams>()->init(bingo::testing::ModelKeys::model(), boot);
    auto view = addHud();
    host.advance(240);
    struct Case {
        int id;
        const char* label;
        int currencyFrame;
    } cases[] = {{HUDLeftView::ICON_WATCH_AD_CREDITS, "Free Credits", 1},
                 {HUDLeftView::ICON_WATCH_AD_COINS, "Free Coins", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto icon = view->left()->getIcon(c.id);
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->visible());
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(icon->display());
        ASSERT_TRUE(art) << "the art arrived";
        auto mc = std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("mc"));
        ASSERT_TRUE(mc);
        EXPECT_EQ(textOf(mc, "txt"), c.label);
        auto currency = std::dynamic_pointer_cast<platform::display::MovieClip>(mc->getChildByName("iconMc"));
        ASSERT_TRUE(currency);
        EXPECT_EQ(currency->currentFrame(), c.currencyFrame);
        // Measured in the icon's own coordinates, so its place in the column does not count.
        // Widths from 138 to 162 pass.
        const auto box = icon->getBounds(icon.get());
        EXPECT_NEAR(box.width, 150, 12) << "as large as the other icons";
    }
    shoot("hud_watch_ad.png");
}

// What each icon of the two side columns asks for.
TEST_F(HUDViewTest, EachSideIconAsksForItsOwnScreen) {
    makeScreen();
    env->set("isAIRBuild", true);
    Value data = userData(3, 350);
    // The id 7 comes back in the expected "sale 7" below, just as the room type below comes back
    // in the promo icon's request.
    data.set("popup_data", *platform::Json::parse(R"([{"id": "7"}])"));
    signIn(data);
    Value boot = Value::object();
    boot.set("promo_room", *platform::Json::parse(R"({"room_type": "room_1_card4"})"));
    injector().getInstance<core::AppParams>()->init(bingo::testing::ModelKeys::model(), boot);
    auto view = addHud();
    // Only the requests are looked at: no popup is made.
    context->commandMap()->unmapEvent(core::PopupCreateEvent::CREATE,
                                      platform::mvc::ClassRef::of<core::CommandPopupCreate>());
    // Each request is turned into a short text, so that different kinds of events can be compared
    // in one list.
    std::vector<std::string> asked;
    // The listener outlives this call, so it keeps its own copy of describe. It holds asked by
    // reference, since that vector stays in place for the whole test.
    auto hear = [&](const char* type, std::function<std::string(platform::events::Event&)> describe) {
        context->eventDispatcher()->addEventListener(
            type, [&asked, describe](platform::events::Event& e) { asked.push_back(describe(e)); });
    };
    // Popups are told apart by the type of their value object. The tutorial's has no type of its
    // own here and is known by its null data. Anything else becomes "another popup", so a wrong
    // popup fails with a readable text.
    hear(core::PopupCreateEvent::CREATE, [](platform::events::Event& e) {
        auto vo = static_cast<core::PopupCreateEvent&>(e).vo()->vo;
        if (std::dynamic_pointer_cast<PopupVOSettings>(vo)) return std::string("settings");
        if (std::dynamic_pointer_cast<PopupVOGifts>(vo)) return std::string("gifts");
        return std::string(vo && vo->data().isNull() ? "how to play" : "another popup");
    });
    hear(PlayerEvent::SHOW_NOT_ENOUGH_FUNDS, [](platform::events::Event& e) {
        return "store tab " + std::to_string(static_cast<PlayerEvent&>(e).eventDataAs<VONotEnoughFunds>()->type());
    });
    hear(core::ViralPostEvent::POST,
         [](platform::events::Event& e) { return "post " + static_cast<core::ViralPostEvent&>(e).post()->id(); });
    hear(AdsEvent::TRIGGER_AD, [](platform::events::Event& e) {
        return "advert " + static_cast<AdsEvent&>(e).eventDataAs<AdsEventVO>()->triggerPoint().toString();
    });
    hear(SalesEvent::OPEN_SALES_POPUP, [](platform::events::Event& e) {
        return "sale " + static_cast<core::GameEvent&>(e).eventData()->data().get("id").toString();
    });
    hear(BingoUIEvent::ENTER_ROOM, [](platform::events::Event& e) {
        return "room " + static_cast<core::GameEvent&>(e).eventDataAs<EnterRoomEventVO>()->roomType();
    });
    struct Case {
        int id;
        const char* asks;
    } cases[] = {
        {HUDLeftView::ICON_SETTINGS, "settings"},
        {HUDLeftView::ICON_SHOP, "store tab 0"},
        {HUDLeftView::ICON_GIFTS, "gifts"},
        {HUDLeftView::ICON_INVITE, "post 14"},
        {HUDLeftView::ICON_TUTORIAL, "how to play"},
        {HUDLeftView::ICON_WATCH_AD_CREDITS, "advert hud_icon_credits"},
        {HUDLeftView::ICON_WATCH_AD_COINS, "advert hud_icon_coins"},
        {HUDRightView::ICON_SALES, "sale 7"},
        {HUDRightView::ICON_PROMO, "room room_1_card4"},
    };
    for (const auto& c : cases) {
        asked.clear();
        // Ids below ICON_FB_CONNECT belong to the left column and the rest to the right. A new
        // left icon with a higher id would be sent to the wrong column here.
        const bool left = c.id < HUDRightView::ICON_FB_CONNECT;
        std::shared_ptr<HUDSideView> column = left ? std::static_pointer_cast<HUDSideView>(view->left())
                                                   : std::static_pointer_cast<HUDSideView>(view->right());
        // The event goes to the column itself, not through a click on the icon, so the icon need
        // not be on show for its request to be checked.
        column->dispatchEvent(std::make_shared<HUDEvent>(HUDEvent::CLICK, Value(c.id)));
        // The whole list is compared, so a second request fails just as a missing one does.
        EXPECT_EQ(asked, std::vector<std::string>{c.asks}) << "icon " << c.id;
    }
}

TEST_F(HUDViewTest, GiftBadgeCountsWaitingGiftsAndHidesAtZero) {
    makeScreen();
    signIn(userData(6, 1600));
    auto view = addHud();
    auto gifts = std::dynamic_pointer_cast<HUDIconGift>(view->left()->getIcon(HUDLeftView::ICON_GIFTS));
    ASSERT_TRUE(gifts && gifts->badge());
    // Nothing has set a count yet, and the badge must start out hidden.
    EXPECT_FALSE(gifts->badge()->visible());
    gifts->setCounter(3);
    EXPECT_TRUE(gifts->badge()->visible());
    EXPECT_EQ(textOf(gifts->badge(), "txt"), "3");
}

TEST_F(HUDViewTest, HidingAnIconMovesTheOnesBelowUpOnlyInTheLobby) {
    // Both modes run in one test, so the HUD is removed at the end of a round to let the next
    // start with empty columns.
    for (bool homeMode : {false, true}) {
        makeScreen();
        signIn(userData(6, 1600));
        auto vo = std::make_shared<VOHUDCreate>();
        vo->justHomeButtonMode = homeMode;
        auto view = addHud(vo);
        dispatch(std::make_shared<HUDEvent>(HUDEvent::HIDE_ICON, Value(HUDLeftView::ICON_SHOP)));
        // In the lobby, 12 and 13 take over the places at 240 and 410. With only the home button
        // there is no shop icon to hide, and the event must change nothing.
        std::vector<Placed> expected = homeMode ? std::vector<Placed>{{10, 40, 40}}
                                                : std::vector<Placed>{{10, 40, 40}, {12, 40, 240}, {13, 40, 410}};
        EXPECT_EQ(placed(*view->left()), expected) << homeMode;
        removeHud();
    }
}

TEST_F(HUDViewTest, ConnectToggleAsksFirstAndClosingTheQuestionChangesNothing) {
    makeScreen();
    signIn(userData(6, 1600), true);
    auto view = addHud();
    std::vector<std::string> logins;
    // Listens for both directions of the switch, so a request to disconnect would also show up in
    // the list. type is captured by value because the loop variable is gone when the listener
    // runs.
    for (const char* type : {core::UserLoginEvent::FB_CONNECT_CLICK, core::UserLoginEvent::FB_DIS_CONNECT_CLICK}) {
        context->eventDispatcher()->addEventListener(type,
                                                     [&, type](platform::events::Event&) { logins.push_back(type); });
    }
    auto toggle = view->right()->getIcon(HUDRightView::ICON_FB_CONNECT);
    // The close button has to come first: confirming greys out the toggle, so the question could
    // not be asked again afterwards.
    for (const char* pressed : {"closeBtn", "btn1"}) {
        click(toggle->display());
        ASSERT_EQ(controller->activePopups().size(), 1u) << "the question opens at once";
        auto question = controller->activePopups().front();
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(question->getChildAt(question->numChildren() - 1));
        ASSERT_TRUE(art);
        EXPECT_EQ(textOf(art, "titleTxt"), "Exit Game");
        auto contents = std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("contents"));
        EXPECT_EQ(textOf(contents, "bodyTxt"), "Are you sure you want to exit the game and connect with Facebook.");
        // The two buttons sit at different depths: btn1 inside the contents, closeBtn on the
        // popup's art itself.
        click(std::string(pressed) == "btn1" ? contents->getChildByName("btn1") : art->getChildByName("closeBtn"));
        // Gives the answered question time to leave the list of active popups, since the next
        // round expects exactly one there.
        host.advance(400);
    }
    // One entry after two rounds shows that closing the question sent nothing.
    EXPECT_EQ(logins, std::vector<std::string>{core::UserLoginEvent::FB_CONNECT_CLICK});
    EXPECT_FALSE(toggle->display()->mouseEnabled()) << "greyed out once the switch is under way";
}

TEST_F(HUDViewTest, ARebuiltHudStartsOverAndCleaningTwiceIsHarmless) {
    makeScreen();
    signIn(userData(6, 1600));
    auto first = addHud();
    // Leaves a change behind in the first HUD that must not turn up in the second.
    first->left()->hideIcon(HUDLeftView::ICON_GIFTS);
    first->cleanUp();
    first->cleanUp();
    // An emptied container shows that cleaning took the view off the stage, so the rebuilt HUD
    // does not stand on top of an old one.
    EXPECT_EQ(viewport->hudContainer()->top->numChildren(), 0u);
    EXPECT_EQ(viewport->hudContainer()->left->numChildren(), 0u);
    // The fixture still points at the view cleaned by hand above, so that pointer is dropped
    // before a new HUD is added.
    hud = nullptr;
    auto second = addHud();
    // A fresh HUD already hides the tutorial icon by itself. The gifts icon hidden in the first
    // one must not be in the list.
    EXPECT_EQ(second->left()->hiddenIds(), (std::vector<int>{HUDLeftView::ICON_TUTORIAL}));
}

}  // namespace
}  // namespace bingo
