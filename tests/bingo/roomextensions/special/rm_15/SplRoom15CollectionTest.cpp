#include "bingo/roomextensions/special/rm_15/PlaneRoomFixture.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace bingo::testing {
namespace {

class SplRoom15CollectionTest : public PlaneRoomFixture {
protected:
    void SetUp() override { setUpPlaneRoom(); }

    static std::shared_ptr<platform::display::SimpleButton>
    claimButton(const std::shared_ptr<OpenedPopup<SplRoom15Collection>>& popup) {
        return std::dynamic_pointer_cast<platform::display::SimpleButton>(popup->art()->getChildByName("claimBtn"));
    }
    static std::string text(const std::shared_ptr<platform::display::DisplayObjectContainer>& in, const char* name) {
        auto field = in ? std::dynamic_pointer_cast<platform::display::TextField>(in->getChildByName(name)) : nullptr;
        return field ? field->text() : "(none)";
    }
};

// Only the current level's suitcase shows, with its continents named and the souvenirs the
// player had before the last game; one won for the first time waits, one won again shows at
// once, and a second later both glow and pulse.
TEST_F(SplRoom15CollectionTest, SouvenirsWonShowAfterASecond) {
    std::vector<int> counts(14, 0);
    counts[0] = 2;  // one before the game, one just won
    counts[3] = 1;  // just won for the first time
    counts[9] = 1;  // had before
    auto popup = openSuitcases(2, counts, {{1, 1}, {4, 1}});
    ASSERT_TRUE(popup->art());
    EXPECT_EQ(text(popup->art(), "titleTxt"), "Souvenir Collection");
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(popup->suitcase(n)) << n;
        EXPECT_EQ(popup->suitcase(n)->visible(), n == 2) << n;
        EXPECT_EQ(popup->shadow(n)->visible(), n == 2) << n;
    }
    EXPECT_EQ(text(popup->suitcase(2), "txt_1"), "ASIA");
    EXPECT_EQ(text(popup->suitcase(2), "txt_2"), "AFRICA");
    EXPECT_EQ(text(popup->suitcase(3), "txt_2"), "SOUTH AMERICA");
    EXPECT_TRUE(popup->souvenir(2, 1)->visible()) << "won again: shown at once";
    EXPECT_FALSE(popup->souvenir(2, 4)->visible()) << "won for the first time: waits";
    EXPECT_TRUE(popup->souvenir(2, 10)->visible()) << "had before";
    EXPECT_FALSE(popup->souvenir(2, 2)->visible()) << "never won";
    host.advance(900);
    EXPECT_TRUE(popup->revealed().empty());
    ASSERT_TRUE(until([&] { return popup->revealed().size() == 2; }));
    EXPECT_TRUE(popup->souvenir(2, 4)->visible());
    EXPECT_FALSE(popup->souvenir(2, 4)->filters().empty()) << "it glows";
    EXPECT_FALSE(popup->souvenir(2, 1)->filters().empty());
    host.advance(120);
    EXPECT_GT(popup->souvenir(2, 4)->scaleX(), 0.95) << "and pulses";
    host.advance(1000);
    EXPECT_NEAR(popup->souvenir(2, 4)->scaleX(), 0.95, 1e-9) << "back to its own size";
}

// Every suitcase's continent names are whole on their labels ("NORTH AMERICA" once lost a
// letter at each end to its field).
TEST_F(SplRoom15CollectionTest, EveryContinentNameFitsItsLabel) {
    auto popup = openSuitcases(3, std::vector<int>(21, 0));
    for (int n = 1; n <= 3; ++n)
        for (int row = 1; row <= n; ++row) {
            auto field = std::dynamic_pointer_cast<platform::display::TextField>(
                popup->suitcase(n)->getChildByName("txt_" + std::to_string(row)));
            ASSERT_TRUE(field) << n << " " << row;
            EXPECT_FALSE(field->text().empty()) << n << " " << row;
            EXPECT_LE(field->textWidth(), field->width() - 4) << field->text();
        }
}

// Opened from elsewhere nothing is revealed: the suitcase shows what was collected at once.
TEST_F(SplRoom15CollectionTest, NothingWonShowsTheSuitcaseAsItIs) {
    auto popup = openSuitcases(1, {1, 0, 3, 0, 0, 0, 1});
    for (int j = 1; j <= 7; ++j)
        EXPECT_EQ(popup->souvenir(1, j)->visible(), j == 1 || j == 3 || j == 7) << j;
    host.advance(3000);
    EXPECT_TRUE(popup->revealed().empty());
}

// The claim is open only for a complete level not yet claimed; a press claims once.
TEST_F(SplRoom15CollectionTest, OnlyACompleteUnclaimedLevelClaims) {
    struct Case {
        bool completed, claimed, claimable;
    };
    for (const Case c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        auto popup = openSuitcases(1, std::vector<int>(7, 1), {}, c.completed, c.claimed);
        auto button = claimButton(popup);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->mouseEnabled(), c.claimable);
        if (c.claimable) {
            auto box = button->getBounds(stage.get());
            stage->handleMouseDown(box.x + box.width / 2, box.y + box.height / 2);
            stage->handleMouseUp(box.x + box.width / 2, box.y + box.height / 2);
            EXPECT_EQ(popup->completions, 1);
            EXPECT_FALSE(button->mouseEnabled()) << "one claim per press";
        }
        popup->cleanUp();
    }
}

// A reveal that falls due after the popup has gone does nothing.
TEST_F(SplRoom15CollectionTest, ClosingBeforeTheRevealEndsIt) {
    auto popup = openSuitcases(1, {1, 0, 0, 0, 0, 0, 0}, {{1, 1}});
    popup->cleanUp();
    host.advance(3000);
    EXPECT_TRUE(popup->revealed().empty());
}

}  // namespace
}  // namespace bingo::testing
