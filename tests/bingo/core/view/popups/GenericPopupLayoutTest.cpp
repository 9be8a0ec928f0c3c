// Every generic message popup of the game on its real art: the body centred between the title
// ribbon and the buttons, the buttons inside the panel, a picture beside the body clear of its
// text, and each button coloured by its role: green for the choice offered, red for cancelling or
// leaving. Each is drawn on the 2048 x 1536 stage and written as a PNG into the build folder.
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

// One popup to draw and measure. The file name must start with "popup_" and end in ".png", because
// the test's own name is cut out of it. An empty picture string means a popup without a picture.
struct Case {
    const char* file;
    const char* title;
    const char* body;
    std::vector<std::optional<std::string>> buttons;
    std::string picture;
    // Turns the colour rule round: set, button 1 is expected red and a second button green.
    bool firstButtonLeaves;
};

// The two roles a face colour can show; hueOf sorts every colour into one of them, with equal red
// and green counting as Green.
enum class Hue { Green, Red };

// The colour of a button's face, below its label.
Hue hueOf(const platform::display::BitmapData& picture, const Rectangle& r) {
    // Samples near the left edge and low on the face, where a centred label does not reach. For a
    // 200 x 64 button at (120, 240) this reads the pixel (132, 284). The rectangle has to be in
    // stage coordinates, since the picture is one of the whole stage.
    const std::uint32_t colour =
        picture.getPixel(static_cast<int>(r.x + r.width * 0.06), static_cast<int>(r.y + r.height * 0.7));
    const int red = (colour >> 16) & 0xFF, green = (colour >> 8) & 0xFF;
    return red > green ? Hue::Red : Hue::Green;
}

// Runs the whole check once for each Case, each time on a fresh HUD screen.
class GenericPopupLayoutTest : public bingotest::HudTestContext, public ::testing::WithParamInterface<Case> {
protected:
    // Returns null when the parent is null or is no container, so lookups can be nested and
    // checked once at the end instead of after each step.
    static std::shared_ptr<DisplayObject> part(const std::shared_ptr<DisplayObject>& in, const std::string& name) {
        auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(in);
        return box ? box->getChildByName(name) : nullptr;
    }
};

TEST_P(GenericPopupLayoutTest, BodyCentredAndButtonsInsideThePanel) {
    const Case& c = GetParam();
    makeScreen();
    auto sky = std::make_shared<platform::display::Shape>();
    // The quarter turn in the gradient box makes the two colours run from top to bottom, behind
    // the popup.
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
    // Taken from the list itself, so the number of buttons and the number of labels cannot
    // disagree in a case.
    vo->totalButtons = static_cast<int>(c.buttons.size());
    vo->buttonTexts = c.buttons;
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    vo->picture = c.picture;
    vo->firstButtonLeaves = c.firstButtonLeaves;
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
    // Lets host time pass before anything is measured, so the positions below are those of the
    // popup after 1200 on the host's clock.
    host.advance(1200);
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(controller->activePopups().size(), 1u);
    auto popup = controller->activePopups().front();
    // The popup's art is its topmost child; the dimming overlay lies below it.
    auto display = popup->getChildAt(popup->numChildren() - 1);
    auto panel = part(part(display, "bg"), "dynamicMc");
    auto title = part(display, "titleTxt");
    auto body = std::dynamic_pointer_cast<platform::display::TextField>(part(part(display, "contents"), "bodyTxt"));
    ASSERT_TRUE(panel && title && body);
    // All bounds are taken against the stage. Panel, title, body and buttons sit in different
    // containers, so their own x and y could not be compared.
    const Rectangle p = panel->getBounds(stage.get());
    const Rectangle t = title->getBounds(stage.get());
    const Rectangle b = body->getBounds(stage.get());
    // Measures down to the end of the text, not of the field, which may be taller than the lines
    // it holds. Centring would otherwise be judged on empty space.
    const double textTop = b.y, textBottom = b.y + body->textHeight();
    EXPECT_GT(textTop, t.y + t.height) << "the body starts below the ribbon";

    // Starts at the panel's bottom edge and falls to the top of the highest button; without
    // buttons the body would be measured against the panel itself.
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
    // The two gaps that must match: ribbon to first line, and last line to highest button. A panel
    // 500 high lets them differ by up to 40.
    const double above = textTop - (t.y + t.height), below = buttonsTop - textBottom;
    EXPECT_NEAR(above, below, p.height * 0.08) << "the body is centred between the ribbon and the buttons";

    // The picture's holder has to exist in the art for every popup; a case without a picture
    // expects it hidden, not absent.
    auto drawing = part(display, "pictureMc");
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->visible(), !c.picture.empty());
    if (!c.picture.empty()) {
        const Rectangle d = drawing->getBounds(stage.get());
        EXPECT_GE(d.x, p.x);
        EXPECT_GT(d.y, t.y + t.height) << "the picture stands below the ribbon";
        EXPECT_LT(d.y + d.height, p.y + p.height) << "and inside the panel";
        EXPECT_LT(d.x + d.width, b.x) << "beside the body, not over its text";
        EXPECT_LE(b.x + b.width, p.x + p.width) << "the body's text stays inside the panel";
    }

    // The drawing gives both the PNG and the pixels for the colour check, so it comes after the
    // popup has settled and been measured.
    auto picture = shoot(c.file);
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
        auto button = part(part(display, "contents"), "btn" + std::to_string(i + 1));
        // Button 1 offers the choice unless it leaves; a second button cancels.
        const Hue expected = (i == 0) != c.firstButtonLeaves ? Hue::Green : Hue::Red;
        // With firstButtonLeaves false, button 1 gives true != false, so Green, and button 2 gives
        // false != false, so Red. With it true the two swap: LEAVE is red and STAY is green.
        EXPECT_EQ(hueOf(*picture, button->getBounds(stage.get())), expected) << "button " << i + 1;
    }
}

// The cases cover one button that leaves, one that offers, and pairs in both colour orders, with
// and without a picture.
INSTANTIATE_TEST_SUITE_P(
    EveryGenericPopup, GenericPopupLayoutTest,
    ::testing::Values(
        Case{"popup_exit.png",
             "Exit Game",
             "Are you sure you want to exit the game? You will lose all your cards if you do.",
             {"EXIT"},
             PopupVOGeneric::PICTURE_EXIT,
             true},
        Case{"popup_no_keys.png",
             "NO KEYS!",
             "You don't have any keys left to open the chest.\nWould you like to buy keys?",
             {"BUY"},
             PopupVOGeneric::PICTURE_KEYS,
             false},
        Case{"popup_purchase_confirm.png", "CONFIRM PURCHASE", "5000 Chips\nfor $4.99", {"PAY", "CANCEL"}, "", false},
        Case{"popup_leave_both.png", "Leave?", "Two buttons, the first one leaving.", {"LEAVE", "STAY"}, "", true},
        Case{"popup_lost_connection.png",
             "Lost SFS!",
             "Connection Lost!\n Please click reconnect.",
             {"Reconnect"},
             PopupVOGeneric::PICTURE_CONNECTION,
             false}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.file;
        // Drops the 6 characters of "popup_" and the 4 of ".png": "popup_no_keys.png" has 17
        // characters, so 7 are kept from position 6, giving "no_keys". A name shorter than 10
        // would make the unsigned subtraction wrap round.
        name = name.substr(6, name.size() - 10);
        std::string out;
        bool up = true;
        // Googletest wants parameter names without underscores, so each one is dropped and the
        // next letter raised: "no_keys" becomes "NoKeys". The results must also differ from one
        // another within the suite.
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
