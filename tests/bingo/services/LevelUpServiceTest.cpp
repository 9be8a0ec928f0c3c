/*
 * Plays the level-up rule through a real HUD: a signed-in player's experience fills the bar, the
 * service asks for the next level, and the test answers the recorded call by hand. The checks then
 * compare the player's level and chips, the popups, the level-change events, the bar's texts and
 * the overlay count. Calls and their parameters come from the shared test context, which keeps
 * them until a test clears them. Each test signs in before it adds the HUD, and lets the bar
 * settle before it looks for a call.
 */
#include "bingo/services/LevelUpService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/events/PlayerEvent.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/vo/popups/PopupVOLevelup.h"
#include "platform/display/TextField.h"

namespace bingo {
namespace {

using bingotest::levelRecord;
using bingotest::userData;
using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::TextField;

// The level-up rule of the experience bar against answers the test gives by hand.
class LevelUpServiceTest : public bingotest::HudTestContext {
protected:
    // The base set-up comes first because it makes the context whose dispatcher is used here. Both
    // listeners only record, so tests can compare whole sequences; popups of other kinds fail the
    // cast and are passed over.
    void SetUp() override {
        HudTestContext::SetUp();
        makeScreen();
        context->eventDispatcher()->addEventListener(
            core::PopupCreateEvent::CREATE, [this](platform::events::Event& e) {
                auto request = static_cast<core::PopupCreateEvent&>(e).vo();
                if (auto vo = std::dynamic_pointer_cast<PopupVOLevelup>(request->vo)) {
                    popupLevels.push_back(vo->level);
                    EXPECT_FALSE(request->showImmediate) << "queued behind other popups";
                }
            });
        context->eventDispatcher()->addEventListener(PlayerEvent::LEVEL_CHANGE, [this](platform::events::Event& e) {
            levelChanges.push_back(static_cast<PlayerEvent&>(e).eventData()->data().get("newLevel").toInt());
        });
    }

    // Levels are listed in call order with repeats kept, so asking twice for level 4 reads as {4,
    // 4}.
    std::vector<int> askedLevels() const {
        std::vector<int> levels;
        for (const Value& params : paramsOf(LevelUpService::API))
            levels.push_back(params.get("new_level").toInt());
        return levels;
    }
    // Answers the latest level-up call with the record of the level asked for.
    void answerLast() {
        // Walks back from the newest call and skips those to other services; with no calls the
        // loop does not run. The answered call stays in the list, so a second answerLast answers
        // the same call again, which some tests rely on.
        for (std::size_t i = calls.size(); i-- > 0;) {
            if (calls[i]->api() != LevelUpService::API) continue;
            calls[i]->successCallback().call({levelRecord(callParams[i].get("new_level").toInt())});
            return;
        }
    }
    std::string barText(const std::string& name) const {
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(hud->top()->xpBar()->display());
        auto bar = std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("progressBar"));
        auto field = std::dynamic_pointer_cast<TextField>(name == "levelTxt" ? art->getChildByName(name)
                                                                             : bar->getChildByName(name));
        return field ? field->text() : "<none>";
    }
    // Fills run 0.2 s; a little more lets the fill's end be heard.
    void settle() { host.advance(240); }

    std::vector<int> popupLevels;
    std::vector<int> levelChanges;
};

// "asked" lists the levels requested in order, and each is also expected as a popup and a level
// change. Chips are paid for the level left behind: going from 2 to 4 pays 200 for level 2 and 300
// for level 3.
struct RuleCase {
    const char* name;
    int level, xp;
    std::vector<int> asked;
    int chipsPaid;  // the rewards of the levels completed, 100 chips per level number
};

class LevelUpRule : public LevelUpServiceTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(LevelUpRule, AsksOncePerLevelInTurnAndAppliesEachAnswer) {
    const RuleCase& c = GetParam();
    signIn(userData(c.level, c.xp, 1000));
    addHud();
    // From level 2 with 650, round 0 answers 3 and sees the call for 4 appear; round 1 answers 4,
    // sees no new call and stops. Round 0 never stops the loop, so a single-level case has its one
    // call answered twice, and the chip total shows that the repeat pays nothing.
    for (int round = 0; round < 4; ++round) {
        settle();
        const std::size_t before = askedLevels().size();
        answerLast();
        settle();
        if (askedLevels().size() == before && round > 0) break;
    }
    EXPECT_EQ(askedLevels(), c.asked);
    const int finalLevel = c.level + static_cast<int>(c.asked.size());
    EXPECT_EQ(player->level(), finalLevel);
    EXPECT_EQ(popupLevels, c.asked);
    EXPECT_EQ(levelChanges, c.asked);
    EXPECT_EQ(player->chips(), 1000 + c.chipsPaid);
    // The player must hold the new level's range too, or the bar would go on measuring against the
    // old one.
    EXPECT_EQ(player->getLevelData().get("min_range").toInt(), bingotest::levelStart(finalLevel));
    EXPECT_EQ(overlay, 0) << "every call's overlay is lowered";
    EXPECT_EQ(barText("levelTxt"), std::to_string(finalLevel));
}

// Level 3 runs from 300 to 600 and level 4 up to 1000. So 599 asks nothing, 600 is already enough,
// and 650 at level 2 passes both 300 and 600 but not 1000.
INSTANTIATE_TEST_SUITE_P(Cases, LevelUpRule,
                         ::testing::Values(RuleCase{"OneBelowTheEnd", 3, 599, {}, 0},
                                           RuleCase{"ExactlyAtTheEnd", 3, 600, {4}, 300},
                                           RuleCase{"TwoLevelsInOneGain", 2, 650, {3, 4}, 200 + 300},
                                           RuleCase{"ToLevelFifty", 49, 122500, {50}, 4900}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelUpServiceTest, AHudRebuiltDuringTheCallNeitherAsksNorPaysAgain) {
    signIn(userData(3, 600, 1000));
    addHud();
    settle();
    ASSERT_EQ(askedLevels(), std::vector<int>{4});
    EXPECT_EQ(barText("levelTxt"), "4") << "the bar shows the level asked for";
    EXPECT_EQ(barText("txt"), "300/300") << "and stays full";
    // A credit, a fill and a rebuilt HUD all fall while the call is open, and none of them may
    // cause a second call.
    credit(PlayerStatChangeEvent::TYPE_COINS, 5);
    settle();
    removeHud();
    addHud();
    settle();
    EXPECT_EQ(barText("levelTxt"), "4");
    EXPECT_EQ(askedLevels(), std::vector<int>{4}) << "one call in flight, whatever the HUD";
    EXPECT_EQ(player->level(), 3) << "nothing applied before the answer";
    answerLast();
    settle();
    EXPECT_EQ(player->level(), 4);
    EXPECT_EQ(player->chips(), 1300);
    EXPECT_EQ(popupLevels, std::vector<int>{4});
    // With 600 experience the player stands at the very start of level 4, which is 400 wide.
    EXPECT_EQ(barText("txt"), "0/400") << "the new bar took the new range";
    answerLast();
    settle();
    EXPECT_EQ(player->level(), 4) << "a second answer to the same call changes nothing";
    EXPECT_EQ(player->chips(), 1300);
}

TEST_F(LevelUpServiceTest, AnUnansweredCallLowersTheOverlayAndALaterCheckAsksAgain) {
    signIn(userData(3, 600, 1000));
    addHud();
    settle();
    ASSERT_EQ(askedLevels(), std::vector<int>{4});
    EXPECT_EQ(overlay, 1);
    // The timeout is given in seconds and the clock takes milliseconds. Once it passes, the bar
    // goes back from the level asked for to the level held.
    host.advance(static_cast<std::int64_t>(LevelUpService::ANSWER_TIMEOUT_SECONDS * 1000));
    EXPECT_EQ(overlay, 0);
    EXPECT_EQ(player->level(), 3);
    EXPECT_EQ(barText("levelTxt"), "3");
    EXPECT_EQ(askedLevels().size(), 1u) << "no retry on its own";
    // The total of 601 is still past the end of level 3, so this gain sets off a new check, which
    // may ask again now that the first call has been given up.
    credit(PlayerStatChangeEvent::TYPE_XP, 1);
    settle();
    EXPECT_EQ(askedLevels(), (std::vector<int>{4, 4}));
    answerLast();
    settle();
    EXPECT_EQ(player->level(), 4);
    EXPECT_EQ(popupLevels, std::vector<int>{4});
}

// The first pass uses the failure callback; the second uses the success callback with an error
// object in place of a level record. Success alone must not be enough to apply a level.
TEST_F(LevelUpServiceTest, AFailedOrMalformedAnswerAppliesNothing) {
    for (bool failed : {true, false}) {
        signIn(userData(3, 600, 1000));
        addHud();
        settle();
        ASSERT_FALSE(calls.empty());
        if (failed) {
            calls.back()->failureCallback().call({Value("timeout")});
        } else {
            Value error = Value::object();
            error.set("error", 4);
            calls.back()->successCallback().call({error});
        }
        EXPECT_EQ(player->level(), 3) << failed;
        EXPECT_EQ(player->chips(), 1000) << failed;
        EXPECT_TRUE(popupLevels.empty()) << failed;
        EXPECT_EQ(overlay, 0) << failed;
        // Without this cleaning the second pass would find the first pass's HUD and its finished
        // call, and calls.empty() would prove nothing.
        removeHud();
        calls.clear();
        callParams.clear();
    }
}

// The same 600 experience at level 3 asks for level 4 when the range is present, so the missing
// range alone is what stops the call.
TEST_F(LevelUpServiceTest, ABarWithoutALevelRangeNeverLevelsUp) {
    Value data = userData(3, 600);
    data.remove("level_range");
    signIn(data);
    addHud();
    settle();
    EXPECT_TRUE(askedLevels().empty());
}

}  // namespace
}  // namespace bingo
