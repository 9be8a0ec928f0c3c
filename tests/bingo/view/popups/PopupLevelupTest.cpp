/*
 * Drives the level-up popup along its dispatch, queue and click path and checks its texts, layout,
 * events and effect on the lobby. The fixture builds the screen, turns a few kinds of dispatched
 * events into text lines, and sends the popup request through open(). Each test signs a player in
 * first and then opens the popup at the same level. What follows is read from the popup's children
 * or provoked by clicks on its buttons. Tests that open several popups close one and advance the
 * host clock before asking for the next.
 */
#include "bingo/view/popups/PopupLevelup.h"
#include "bingo/models/AppMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bingo/events/AdsEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace bingo {
namespace {

using bingotest::userData;
using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;

// GoogleTest builds a new fixture object for each test, so heard and callbacks start empty there.
// Inside one test they run on, so the loops that compare the whole list clear heard themselves.
class PopupLevelupTest : public bingotest::HudTestContext, protected core::nsModelSetter::Open {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        makeScreen();
        for (const char* type :
             {BingoUIEvent::ENTER_ROOM, BingoViralEvent::POST, AdsEvent::TRIGGER_AD, UserAnalyticsEvent::LOG_EVENT}) {
            // The type is copied into the lambda because the loop variable is gone when an event
            // arrives. The finished line is the type followed by details, such as the LOG_EVENT
            // type and then " LEVEL_UP 4".
            context->eventDispatcher()->addEventListener(type, [this, type](platform::events::Event& e) {
                std::string line = type;
                if (auto* enter = dynamic_cast<BingoUIEvent*>(&e)) {
                    // The cast to EnterRoomEventVO fits because ENTER_ROOM is the one BingoUIEvent
                    // type subscribed above. A further type that carries other data would need its
                    // own branch.
                    line += " " + enter->eventDataAs<EnterRoomEventVO>()->roomType();
                } else if (auto* viral = dynamic_cast<BingoViralEvent*>(&e)) {
                    line += " " + viral->post()->id();
                } else if (auto* analytics = dynamic_cast<UserAnalyticsEvent*>(&e)) {
                    line += " " + analytics->eventType() + " " + analytics->eventValue();
                } else if (dynamic_cast<AdsEvent*>(&e)) {
                    // Looks at the active popups at the moment the ad is triggered, so the line
                    // records whether the popup had already left the list.
                    line += controller->activePopups().empty() ? " after the close" : " while open";
                }
                heard.push_back(line);
            });
        }
    }

    // Opens the level-up popup as the level-up service asks for it, and lets the queue show it.
    std::shared_ptr<PopupLevelup> open(int level, const std::string& reward = "") {
        auto vo = std::make_shared<PopupVOLevelup>();
        vo->level = level;
        vo->rewardData = injector().getInstance<RewardData>();
        // Without a reward text the JSON is built from the level: open(5) gives {"1":400}, the
        // amount behind the "x400" that the popup must show.
        vo->rewardData->init(
            nsModelSetterKey(),
            platform::Json::parseOr(reward.empty() ? "{\"1\":" + std::to_string(100 * (level - 1)) + "}" : reward,
                                    Value::object()));
        // The first reward is also passed on its own, as type and quantity. A reward text handed
        // to open() must name at least one reward, because front() needs an element.
        vo->rewardType = vo->rewardData->rewards().front()->type();
        vo->reward = vo->rewardData->rewards().front()->qty();
        vo->callback = [this] { ++callbacks; };
        dispatch(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupLevelup>(), vo)));
        host.advance(400);
        // A popup that failed to open comes back as null after the failure is recorded. EXPECT is
        // used because the fatal ASSERT forms work only in functions that return void.
        auto shown = controller->activePopups().empty()
                         ? nullptr
                         : std::dynamic_pointer_cast<PopupLevelup>(controller->activePopups().front());
        EXPECT_TRUE(shown);
        EXPECT_EQ(shown ? shown->status() : 0u, core::Popup::STATUS_ON_STAGE);
        return shown;
    }
    // The popup's children are found by position: index 1 is the background with closeBtn, index 2
    // this art. A loaded room picture comes after them.
    static std::shared_ptr<DisplayObjectContainer> art(const core::Popup& popup) {
        return std::dynamic_pointer_cast<DisplayObjectContainer>(popup.getChildAt(2));
    }
    static std::shared_ptr<DisplayObjectContainer> mc(const core::Popup& popup) {
        return std::dynamic_pointer_cast<DisplayObjectContainer>(art(popup)->getChildByName("mc"));
    }
    static std::string textIn(const std::shared_ptr<DisplayObjectContainer>& in, const std::string& name) {
        auto field = in ? std::dynamic_pointer_cast<TextField>(in->getChildByName(name)) : nullptr;
        return field ? field->text() : "<none>";
    }
    // ASSERT_TRUE leaves only this helper when the target is null; the failure is recorded and the
    // calling test runs on.
    static void click(const platform::display::DisplayObjectPtr& target) {
        ASSERT_TRUE(target);
        target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }

    std::vector<std::string> heard;
    int callbacks = 0;
};

// One row per level. Frame 2 belongs to levels that unlock a room, frame 1 to those that don't.
// The claim button stands at 560 beside a visible enter button, and at 820 or 774 without one.
struct OrdinaryCase {
    const char* name;
    int level;
    int frame;
    const char* description;
    bool enterShown;
    double claimX;
    const char* pictureOf;      // the name of the picture's class
    const char* nextLobbyRoom;  // the room the next lobby turns to, null for none
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class OrdinaryLevels : public PopupLevelupTest, public ::testing::WithParamInterface<OrdinaryCase> {};

TEST_P(OrdinaryLevels, TellWhatTheLevelMeansForTheRooms) {
    const OrdinaryCase& c = GetParam();
    signIn(userData(c.level, 0));
    auto popup = open(c.level);
    ASSERT_TRUE(popup);
    auto clip = std::dynamic_pointer_cast<MovieClip>(art(*popup));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentFrame(), c.frame);
    EXPECT_EQ(textIn(art(*popup), "descTxt"), c.description);
    EXPECT_EQ(textIn(art(*popup), "levelUpTxt"), "LEVEL UP!");
    EXPECT_EQ(textIn(mc(*popup), "nextLevelTxt"), std::to_string(c.level));
    EXPECT_EQ(textIn(mc(*popup), "rewardTxt"), "x" + std::to_string(100 * (c.level - 1)));
    auto enter = mc(*popup)->getChildByName("enterRoomBtn");
    // A button that is absent counts the same as one that is present but invisible.
    EXPECT_EQ(enter && enter->visible(), c.enterShown);
    EXPECT_DOUBLE_EQ(mc(*popup)->getChildByName("claimBtn")->x(), c.claimX);
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(mc(*popup)->getChildByName("rewardIcon"))->currentFrame(), 2)
        << "the chips icon";
    // The picture sits in its box, scaled to fit.
    auto picture = popup->getChildAt(popup->numChildren() - 1);
    // Without a picture the last child would be the art itself, and the measurements below would
    // be taken from the wrong object.
    ASSERT_NE(picture, art(*popup)) << "the picture arrived";
    const auto box = picture->getBounds(popup.get());
    // The box is 880 by 476 with its left edge at 600, in the popup's own coordinates, so the
    // popup's scale does not enter. On frame 2 its centre is at 1040, 688 and on frame 1 at 1040,
    // 648.
    const double top = c.frame == 2 ? 450 : 410;
    EXPECT_LE(box.width, 880 + 1);
    EXPECT_LE(box.height, 476 + 1);
    // Fitting keeps the proportions, so one side may stay short: a square picture would end as 476
    // by 476.
    EXPECT_TRUE(std::abs(box.width - 880) < 1 || std::abs(box.height - 476) < 1) << "scaled to fill one side";
    EXPECT_NEAR(box.x + box.width / 2, 600 + 440, 1) << "centred in its box";
    EXPECT_NEAR(box.y + box.height / 2, top + 238, 1);
    EXPECT_NEAR(popup->scaleX(), 0.85, 1e-9);
    // At 85 percent a 2048 wide popup covers 1740.8, which leaves 307.2 over; half of that, 153.6,
    // goes to the left.
    EXPECT_NEAR(popup->x(), 2048 * 0.15 / 2, 1e-9);
    // An unset room and a null expectation both turn into "none", so the two can be compared as
    // strings.
    EXPECT_EQ(AppMemory::of(context->injector())->lobby.newUnlockedRoom.value_or("none"),
              c.nextLobbyRoom ? c.nextLobbyRoom : "none");
    (void)c.pictureOf;
}

// The closing lambda names each test after its row. GoogleTest needs these names to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrdinaryLevels,
    ::testing::Values(OrdinaryCase{"UnlocksASpecialRoom", 5, 2, "You unlocked Treasure Walk! Play it now.", true, 560,
                                   "logo", nullptr},
                      OrdinaryCase{"UnlocksAClassicRoomWithoutEnterButton", 3, 2,
                                   "You unlocked Classic Beach! Play it now.", false, 820, "logo", nullptr},
                      // The settings list Classic City (level 6) before Treasure Walk (level 5), Classic Snow
                      // (level 10) before Blast Party (level 8): the text names the room that opens soonest.
                      OrdinaryCase{"NextRoomLater", 4, 1, "Reach level 5 to unlock your next room!", false, 774,
                                   "LevelUpNoRoom", "7"},
                      OrdinaryCase{"NextRoomIsTheSoonestNotTheFirstListed", 7, 1,
                                   "Reach level 8 to unlock your next room!", false, 774, "LevelUpNoRoom", "8"},
                      OrdinaryCase{"NoRoomLeft", 30, 1, "You have unlocked every room. Keep playing!", false, 774,
                                   "LevelUpNoRoom", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The level's picture comes from the asset host and may take a while: until it is there, its box
// reads as a coloured card in the popup, not as an empty grey box.
TEST_F(PopupLevelupTest, ThePicturesBoxLooksFinishedBeforeThePictureArrives) {
    // With the loader command unmapped the picture request gets no answer. This has to happen
    // before the first open(), or a picture could be there already.
    context->commandMap()->unmapEvent(core::LoadAssetEvent::LOAD_BY_ASSET_ID,
                                      platform::mvc::ClassRef::of<bingotest::TestLoadAssetByIdCommand>());
    // One level for each layout: 3 unlocks a room and has its box at 450, 4 does not and has it at
    // 410.
    for (auto [level, top] : std::vector<std::pair<int, double>>{{3, 450}, {4, 410}}) {
        SCOPED_TRACE(level);
        signIn(userData(level, 0));
        auto popup = open(level);
        ASSERT_TRUE(popup);
        ASSERT_EQ(popup->numChildren(), 3u) << "no picture has arrived";
        const auto picture = shoot("levelup_waiting_" + std::to_string(level) + ".png");
        for (double across : {0.06, 0.3, 0.7, 0.94}) {
            // Converts from popup to stage coordinates, because the screenshot is read in stage
            // pixels. The first point is at 600 + 0.06 * 880 = 652.8 in the popup and at 652.8 *
            // 0.85 + 153.6 = 708.48 on the stage.
            const auto at = popup->localToGlobal(platform::display::Point(600 + across * 880, top + 0.5 * 476));
            const std::uint32_t pixel = picture->getPixel(static_cast<int>(at.x), static_cast<int>(at.y));
            const int red = static_cast<int>((pixel >> 16) & 0xFF), blue = static_cast<int>(pixel & 0xFF);
            // Grey and white have equal red and blue, so the margin of 40 lets only a clearly
            // bluish card pass.
            EXPECT_GT(blue, red + 40) << across << ": " << std::hex << pixel;
        }
        // Claiming closes the popup. The next open() takes the front of the active list, which
        // must not be this one any more.
        click(mc(*popup)->getChildByName("claimBtn"));
        host.advance(400);
    }
}

TEST_F(PopupLevelupTest, OpeningPastTheOfflineLevelsEndsTheOfflineMode) {
    for (auto [level, offline] : std::vector<std::pair<int, bool>>{{4, true}, {5, false}}) {
        // The flag is set again in each round, since level 5 clears it while level 4 leaves it
        // alone.
        env->set("offlineSFSMode", true);
        signIn(userData(level, 0));
        auto popup = open(level);
        EXPECT_EQ(env->getBool("offlineSFSMode"), offline) << level;
        // Lines from the first round are still in heard, so the level at the end of the text keeps
        // the second round from matching the first one's entry.
        EXPECT_NE(std::find(heard.begin(), heard.end(),
                            std::string(UserAnalyticsEvent::LOG_EVENT) + " LEVEL_UP " + std::to_string(level)),
                  heard.end());
        click(mc(*popup)->getChildByName("claimBtn"));
        host.advance(400);
    }
}

TEST_F(PopupLevelupTest, EnterButtonEntersTheUnlockedRoomAndTheCloseButtonDoesNot) {
    for (const char* pressed : {"enterRoomBtn", "closeBtn"}) {
        heard.clear();
        signIn(userData(5, 0));
        auto popup = open(5);
        ASSERT_TRUE(popup);
        auto bg = std::dynamic_pointer_cast<DisplayObjectContainer>(popup->getChildAt(1));
        click(std::string(pressed) == "closeBtn" ? bg->getChildByName("closeBtn")
                                                 : mc(*popup)->getChildByName(pressed));
        EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
        // Both buttons lead to the same two posts in this order. Post 9 hangs on the share box,
        // which starts out ticked.
        std::vector<std::string> expected = {std::string(BingoViralEvent::POST) + " 10",
                                             std::string(BingoViralEvent::POST) + " 9"};
        if (std::string(pressed) == "enterRoomBtn")
            expected.push_back(std::string(BingoUIEvent::ENTER_ROOM) + " room_7_special");
        expected.push_back(std::string(AdsEvent::TRIGGER_AD) + " after the close");
        // Erasing the first element of an empty vector is undefined, so the test stops here if
        // nothing was heard.
        ASSERT_FALSE(heard.empty());
        heard.erase(heard.begin());  // the analytics of the opening
        EXPECT_EQ(heard, expected) << pressed;
        host.advance(400);
    }
    EXPECT_EQ(callbacks, 2) << "once per popup, when it is cleaned up";
}

// For a social player the click unticks the box and post 9 is not sent. For a guest the box is
// hidden, the click changes nothing, and post 9 still goes out because the box reads as ticked.
TEST_F(PopupLevelupTest, UncheckedShareBoxSharesNothingAndAGuestsHiddenBoxStillReadsChecked) {
    for (bool guest : {false, true}) {
        heard.clear();
        signIn(userData(5, 0), guest);
        auto popup = open(5);
        auto share = std::dynamic_pointer_cast<MovieClip>(art(*popup)->getChildByName("shareCheck"));
        ASSERT_TRUE(share);
        EXPECT_EQ(share->visible(), !guest);
        EXPECT_EQ(textIn(share, "shareRewardTxt"), "Share with friends");
        click(share);
        EXPECT_EQ(popup->shareChecked(), guest) << "a guest's click does nothing";
        click(mc(*popup)->getChildByName("claimBtn"));
        const bool shared =
            std::find(heard.begin(), heard.end(), std::string(BingoViralEvent::POST) + " 9") != heard.end();
        EXPECT_EQ(shared, guest);
        host.advance(400);
    }
}

TEST_F(PopupLevelupTest, LevelFiftyListsTheWholeRewardWithoutACloseButton) {
    signIn(userData(50, 0));
    // The given text replaces the default reward, which would be 4900 chips and nothing else. At
    // this level the fields and the claim button lie directly in the art, not in its mc child.
    auto popup = open(50, R"({"1":5000,"2":50,"3":5,"4":5})");
    ASSERT_TRUE(popup);
    auto display = art(*popup);
    EXPECT_EQ(textIn(display, "titleTxt"), "CONGRATULATIONS");
    EXPECT_EQ(textIn(display, "levelTxt"), "You reached level");
    EXPECT_EQ(textIn(display, "valueTxt"), "50");
    EXPECT_EQ(textIn(display, "creditsTxt"), "5000 Chips");
    EXPECT_EQ(textIn(display, "coinsTxt"), "50 Coins");
    EXPECT_EQ(textIn(display, "boosterTxt"), "5 Boosters");
    EXPECT_EQ(textIn(display, "keysTxt"), "5 Keys");
    auto bg = std::dynamic_pointer_cast<DisplayObjectContainer>(popup->getChildAt(1));
    EXPECT_FALSE(bg->getChildByName("closeBtn")->visible());
    EXPECT_EQ(popup->numChildren(), 3u) << "no room picture";
    click(display->getChildByName("claimBtn"));
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
}

}  // namespace
}  // namespace bingo
