#include "bingo/platform/BingoPlatform.h"

#include <gtest/gtest.h>

#include "bingo/core/assets/EmbeddedArtClasses.h"
#include "bingo/root/UILayoutDevices.h"
#include "bingo/root/UILayoutPC.h"

namespace bingo {
namespace {

// The built-in art follows the layout's art scale: 2 on the device's table, 1 on the desktop's.
TEST(BingoPlatform, BuiltInArtIsTheOneOfTheLayoutsScale) {
    struct Case {
        void (*init)();
        int scale;
    } cases[] = {{&UILayoutDevices::init, 2}, {&UILayoutPC::init, 1}};
    EmbeddedArtClasses::registerAll();  // as the game root does at start
    for (const auto& c : cases) {
        c.init();
        SCOPED_TRACE(c.scale);
        const std::string x = "_" + std::to_string(c.scale) + "x";
        EXPECT_EQ(BingoPlatform::assetGenericPopupSmall().shortName(), "GENERIC_POPUP_SMALL" + x);
        EXPECT_EQ(BingoPlatform::assetReportIssueButton().shortName(), "POPUP_REPORT_ISSUE_BTN" + x);
        EXPECT_EQ(BingoPlatform::assetReportIssuePopup().shortName(), "POPUP_REPORT_ISSUE_POPUP" + x);
        EXPECT_EQ(BingoPlatform::assetGuestPic().shortName(), "GUEST_PIC" + x);
        // The consent popup is built in at 2x only.
        EXPECT_EQ(static_cast<bool>(BingoPlatform::assetGdprPopup()), c.scale == 2);
        for (bool guest : {true, false}) {
            auto button = BingoPlatform::getFBButtonForHUD(guest);
            ASSERT_TRUE(button) << guest;
            EXPECT_DOUBLE_EQ(button->x(), 970 * c.scale);
            EXPECT_DOUBLE_EQ(button->y(), 136 * c.scale);
            EXPECT_NE(button, BingoPlatform::getFBButtonForHUD(guest)) << "a new button every call";
        }
    }
}

}  // namespace
}  // namespace bingo
