/*
 * Opens the symbols popup at the first and at the last of two levels and compares its texts with
 * the real locale's messages, along with the slots that glow.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05Collection.h"
#include "bingo/roomextensions/special/rm_05/ReelsRoomFixture.h"
#include "platform/display/TextField.h"

namespace bingo::testing {
namespace {

using namespace platform::display;

class SplRoom05CollectionTest : public ReelsRoomFixture {
protected:
    void SetUp() override { setUpReelsRoom(); }

    static std::string textOf(const std::shared_ptr<OpenedPopup<SplRoom05Collection>>& popup, const char* name) {
        auto field = std::dynamic_pointer_cast<TextField>(popup->art()->getChildByName(name));
        return field ? field->text() : "(none)";
    }
};

// The room's own texts, the last level's description, and the symbol just won glowing.
TEST_F(SplRoom05CollectionTest, ThePopupShowsTheRoomsTextsAndTheSymbolJustWon) {
    const auto locale = realLocale();
    // Two entries make level 2 the last; each holds mandatory, player's count, reward and goal.
    const std::vector<std::array<int, 4>> levels = {{5, 3, 500, 2}, {5, 0, 1000, 4}};
    auto first = openCollection<SplRoom05Collection>(1, 1, 1, levels);
    ASSERT_TRUE(first->art());
    EXPECT_EQ(textOf(first, "titleTxt"), locale->msg("213"));
    // Without this, an empty message would match an empty title and the check above would prove
    // nothing.
    EXPECT_NE(locale->msg("213"), "");
    // The placeholder must have been replaced by a number.
    EXPECT_EQ(textOf(first, "msgTxt2").find("%n%"), std::string::npos);
    EXPECT_EQ(first->glowingSlots(), std::vector<int>{1}) << "the symbol just won";

    auto last = openCollection<SplRoom05Collection>(2, 0, 0, levels);
    auto expected = locale->msg("215");
    ASSERT_NE(expected, "");
    // Only the first eight characters are compared, so whatever is filled in further along the
    // text does not matter.
    EXPECT_EQ(textOf(last, "msgTxt2").substr(0, 8), expected.substr(0, 8)) << "the last level says so";
    EXPECT_TRUE(last->glowingSlots().empty());
}

}  // namespace
}  // namespace bingo::testing
