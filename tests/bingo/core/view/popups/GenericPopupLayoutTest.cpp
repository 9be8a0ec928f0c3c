// Every generic message popup of the game on its real art: the body centred between the title
// ribbon and the buttons, the buttons inside the panel, the second button in the red cancel
// style. Each is drawn on the 2048 x 1536 stage and written as a PNG into the build folder
// (docs/screens/ holds copies).
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/support/HudTestContext.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/events/popup/PopupCreateEventVO.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace bingo {
namespace {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Rectangle;

struct Case {
    const char* file;
    const char* title;
    const char* body;
    std::vector<std::optional<std::string>> buttons;
};

class GenericPopupLayoutTest : public bingotest::HudTestContext, public ::testing::WithParamInterface<Case> {
protected:
    static std::shared_ptr<DisplayObject> part(const std::shared_ptr<DisplayObject>& in, const std::string& name) {
        auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(in);
        return box ? box->getChildByName(name) : nullptr;
    }
};

TEST_P(GenericPopupLayoutTest, BodyCentredAndButtonsInsideThePanel) {
    const Case& c = GetParam();
    makeScreen();
    auto sky = std::make_shared<platform::display::Shape>();
    sky->graphics().beginGradientFill(platform::display::GradientType::Linear, {0x2B1055, 0x4A6FD1}, {1, 1}, {0, 255},
                                      platform::display::Matrix::gradientBox(2048, 1536, 3.14159265 / 2));
    sky->graphics().drawRect(0, 0, 2048, 1536);
    sky->graphics().endFill();
    viewport->bgContainer()->addChild(sky);
    signIn(bingotest::userData(7, 2450, 12850, 340, 12, 6));
    addHud();
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = c.title;
    vo->body = c.body;
    vo->totalButtons = static_cast<int>(c.buttons.size());
    vo->buttonTexts = c.buttons;
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
    host.advance(1200);
    ASSERT_EQ(controller->activePopups().size(), 1u);
    auto popup = controller->activePopups().front();
    auto display = popup->getChildAt(popup->numChildren() - 1);
    auto panel = part(part(display, "bg"), "dynamicMc");
    auto title = part(display, "titleTxt");
    auto body = std::dynamic_pointer_cast<platform::display::TextField>(part(part(display, "contents"), "bodyTxt"));
    ASSERT_TRUE(panel && title && body);
    const Rectangle p = panel->getBounds(stage.get());
    const Rectangle t = title->getBounds(stage.get());
    const Rectangle b = body->getBounds(stage.get());
    const double textTop = b.y, textBottom = b.y + body->textHeight();
    EXPECT_GT(textTop, t.y + t.height) << "the body starts below the ribbon";

    double buttonsTop = p.y + p.height;
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
        auto button = part(part(display, "contents"), "btn" + std::to_string(i + 1));
        ASSERT_TRUE(button);
        const Rectangle r = button->getBounds(stage.get());
        EXPECT_GE(r.x, p.x) << "button " << i + 1;
        EXPECT_LE(r.x + r.width, p.x + p.width) << "button " << i + 1;
        EXPECT_GT(r.y, textBottom) << "button " << i + 1 << " below the body";
        EXPECT_LT(r.y + r.height, p.y + p.height) << "button " << i + 1 << " inside the panel's bottom edge";
        buttonsTop = std::min(buttonsTop, r.y);
    }
    const double above = textTop - (t.y + t.height), below = buttonsTop - textBottom;
    EXPECT_NEAR(above, below, p.height * 0.08) << "the body is centred between the ribbon and the buttons";

    auto picture = shoot(c.file);
    if (c.buttons.size() == 2) {
        auto second = part(part(display, "contents"), "btn2");
        const Rectangle r = second->getBounds(stage.get());
        const std::uint32_t colour =
            picture->getPixel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height * 0.7));
        EXPECT_GT((colour >> 16) & 0xFF, 2 * ((colour >> 8) & 0xFF)) << "the cancel button is red";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryGenericPopup, GenericPopupLayoutTest,
    ::testing::Values(Case{"popup_exit.png", "Exit Game", "Are you sure you want to exit the game?", {"EXIT"}},
                      Case{"popup_no_keys.png",
                           "NO KEYS!",
                           "You don't have any keys left to open the chest.\nWould you like to buy keys?",
                           {"BUY"}},
                      Case{
                          "popup_purchase_confirm.png", "CONFIRM PURCHASE", "5000 Chips\nfor $4.99", {"PAY", "CANCEL"}},
                      Case{"popup_lost_connection.png",
                           "Connection Lost",
                           "Connection Lost!\n Please click reconnect.",
                           {"Reconnect"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.file;
        name = name.substr(6, name.size() - 10);
        std::string out;
        bool up = true;
        for (char ch : name) {
            if (ch == '_') {
                up = true;
                continue;
            }
            out += up ? static_cast<char>(std::toupper(ch)) : ch;
            up = false;
        }
        return out;
    });

}  // namespace
}  // namespace bingo
