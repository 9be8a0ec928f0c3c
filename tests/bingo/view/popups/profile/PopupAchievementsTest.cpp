/*
 * Opens the achievements popup through the same create event the game dispatches, then checks its
 * row layout, scrolling and footer. The fixture's open() builds the value object from a fixed
 * number generator, dispatches the event and runs the clock before it searches the active popups.
 * The value object stays in the fixture so the footer can be compared with the count the popup was
 * given.
 */
#include <gtest/gtest.h>

#include "bingo/support/HudTestContext.h"
#include "bingo/view/popups/profile/PopupAchievements.h"
#include "platform/display/TextField.h"

namespace bingo {
namespace {

class PopupAchievementsTest : public bingotest::HudTestContext {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        makeScreen();
    }
    std::shared_ptr<PopupAchievements> open() {
        double next = 0;
        // Every row complete except every third.
        vo = std::make_shared<PopupVOAchievements>([&next] {
            // The sequence is 0.4, 0.8, 1.2 and then 0.1, 0.5, 0.9 over and over, so each run
            // builds the same rows.
            next = next >= 0.9 ? 0.1 : next + 0.4;
            return next;
        });
        dispatch(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupAchievements>(), vo)));
        host.advance(600);
        for (const auto& popup : controller->activePopups())
            if (auto found = std::dynamic_pointer_cast<PopupAchievements>(popup)) return found;
        return nullptr;
    }
    std::shared_ptr<PopupVOAchievements> vo;
};

TEST_F(PopupAchievementsTest, TwentyRowsFourAtATimeScrolledToTheLast) {
    auto popup = open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->rows().size(), 20u);
    for (const auto& row : popup->rows())
        ASSERT_TRUE(row->display()) << "every row has its art";
    // Device layout: rows 284 apart in a 1,116 high window, the list starting at 220.
    const double step = 284;
    EXPECT_DOUBLE_EQ(popup->rows()[3]->y(), 3 * step);
    ASSERT_TRUE(popup->scrollbar());
    EXPECT_DOUBLE_EQ(popup->list()->y(), 220);
    popup->scrollbar()->setValueRatio(1);
    // Four rows less the 24 below the last one: 4 * 284 - 24 = 1112. The full list is 5656 high,
    // so the last scroll position is 220 - 4544 = -4324.
    const double visible = 4 * step - 24;
    EXPECT_DOUBLE_EQ(popup->list()->y(), 220 - (20 * step - 24 - visible));
    popup->scrollbar()->setValueRatio(0);
    EXPECT_DOUBLE_EQ(popup->list()->y(), 220);

    std::shared_ptr<platform::display::TextField> footer;
    // The footer is a named child of one of the popup's direct children, so the search goes one
    // level down and stops at the first match.
    for (std::size_t i = 0; i < popup->numChildren() && !footer; ++i)
        if (auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(popup->getChildAt(i)))
            footer = std::dynamic_pointer_cast<platform::display::TextField>(art->getChildByName("footerTxt"));
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->text(), "Achievement Completed: " + std::to_string(vo->completedCount()) + "/20");
    shoot("achievements_popup.png");
}

}  // namespace
}  // namespace bingo
