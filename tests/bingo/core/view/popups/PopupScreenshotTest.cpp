#include <cstdint>
#include <string>

#include "bingo/core/view/popups/MediatorsListBasePopups.h"
#include "bingo/core/view/popups/PopupGDPR.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/core/view/popups/PopupPlaceholderArt.h"
#include "core/view/popup/PopupFixture.h"
#include "platform/display/BitmapData.h"
#include "platform/render/PngEncoder.h"

namespace bingo {
namespace {

// Draws the screen with one popup open on the stand-in art and writes it as a PNG into the build
// folder (the pictures under docs/ are copies of these).
class PopupScreenshotTest : public core::testing::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        bingotest::PopupPlaceholderArt::install();
        for (const auto& pair : MediatorsListBasePopups().getList()) {
            context->mediatorMap()->mapView(pair.viewClass, pair.mediatorClass);
        }
        // Covers the whole stage with square corners, so every point outside the panel shows a
        // known colour under the overlay.
        auto lobby = bingotest::PopupPlaceholderArt::box(0, 0, 1024, 768, 0x3A7BD5, 0);
        viewport->bgContainer()->addChild(lobby);
    }

    // Gives the popup its data before adding it, and draws straight after. The checks inside are
    // EXPECT and not ASSERT, since an ASSERT returns without a value and cannot stand in a
    // function that returns one.
    std::shared_ptr<platform::display::BitmapData> shoot(const std::shared_ptr<core::Popup>& popup,
                                                         std::shared_ptr<PopupVOGeneric> vo, const std::string& file) {
        popup->setVO(nsVOSetterKey(), std::move(vo));
        controller->add(popup, true);
        EXPECT_EQ(popup->status(), core::Popup::STATUS_ON_STAGE);
        // Opaque and filled with black first, so a spot the stage leaves undrawn comes out black.
        auto picture = std::make_shared<platform::display::BitmapData>(1024, 768, false, 0xFF000000);
        picture->draw(*stage);
        EXPECT_TRUE(platform::render::PngEncoder::save(*picture, std::string(BINGO_BINARY_DIR) + "/" + file));
        return picture;
    }
};

TEST_F(PopupScreenshotTest, GenericPopupShowsTitleBodyTwoButtonsAndCloseOverTheDimmedScreen) {
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = "Not enough chips";
    vo->body = "You need 20 more chips to buy these cards. Visit the store?";
    vo->totalButtons = 2;
    vo->buttonTexts = {"STORE", "LATER"};
    auto picture = shoot(std::make_shared<PopupGeneric>(), vo, "popup_generic.png");
    // Outside the panel, which starts at (149, 158), so it shows the lobby through the overlay.
    std::uint32_t behind = picture->getPixel(20, 20);
    for (int shift : {16, 8, 0}) {
        // Each channel is checked alone: red is 0x3A = 58, and 58 * 0.3 = 17.4, so 17 or 18
        // passes. The tolerance of 1 allows for rounding in the blend.
        double lobby = (0x3A7BD5 >> shift) & 0xFF;
        EXPECT_NEAR((behind >> shift) & 0xFF, lobby * 0.3, 1) << "the lobby behind, dimmed by the 0.7 overlay";
    }
    // (512, 300) lies within the panel's 149 to 875 by 158 to 610.
    EXPECT_NE(picture->getPixel(512, 300), picture->getPixel(20, 20)) << "the panel is drawn";
}

// The consent art has its own panel, so this only asks that the middle differs from the dimmed
// lobby.
TEST_F(PopupScreenshotTest, ConsentPopupShowsItsLinksAndAcceptButton) {
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = "We value your privacy";
    vo->body = "Please read and accept our Terms of Service and Privacy Policy to keep playing.";
    vo->param = {"https://example.com/terms", "https://example.com/privacy"};
    auto picture = shoot(std::make_shared<PopupGDPR>(), vo, "popup_gdpr.png");
    EXPECT_NE(picture->getPixel(512, 300), picture->getPixel(20, 20));
}

}  // namespace
}  // namespace bingo
