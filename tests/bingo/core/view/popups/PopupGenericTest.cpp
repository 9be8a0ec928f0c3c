#include "bingo/core/view/popups/PopupGeneric.h"

#include <optional>
#include <vector>

#include "bingo/core/view/popups/MediatorsListBasePopups.h"
#include "bingo/core/view/popups/PopupGDPR.h"
#include "bingo/core/view/popups/PopupPlaceholderArt.h"
#include "bingo/core/view/popups/PopupVOGenericRules.h"
#include "core/view/popup/PopupFixture.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/host/Browser.h"
#include "platform/mvc/MediatorMap.h"

namespace bingo {
namespace {

using platform::display::DisplayObjectContainer;
using platform::display::SimpleButton;
using platform::display::TextField;
using Rules = PopupVOGenericRules;

// Shared ground for the popup tests: real controller and mediators, with small vector art whose
// sizes and labels are known numbers.
class PopupGenericTest : public core::testing::PopupFixture {
protected:
    // The base goes first because it provides the context whose mediator map is filled here. Art
    // and mappings must both be in place before a test opens a popup.
    void SetUp() override {
        PopupFixture::SetUp();
        bingotest::PopupPlaceholderArt::install();
        for (const auto& pair : MediatorsListBasePopups().getList()) {
            context->mediatorMap()->mapView(pair.viewClass, pair.mediatorClass);
        }
    }

    // Hands over the data before adding the popup, since the popup is already on stage and filled
    // when add returns. The caller keeps its own pointer to the data if it passes a copy.
    template <typename P>
    std::shared_ptr<P> open(std::shared_ptr<PopupVOGeneric> vo) {
        auto popup = std::make_shared<P>();
        popup->setVO(nsVOSetterKey(), std::move(vo));
        controller->add(popup, true);
        return popup;
    }
    // The art is the last child, above the overlay.
    static std::shared_ptr<DisplayObjectContainer> art(const core::Popup& popup) {
        return std::dynamic_pointer_cast<DisplayObjectContainer>(popup.getChildAt(popup.numChildren() - 1));
    }
    static std::shared_ptr<DisplayObjectContainer> contents(const core::Popup& popup) {
        return Rules::part<DisplayObjectContainer>(art(popup), "contents");
    }
    // Finds a numbered button by name; the art has btn1 and btn2, so n is 1 or 2.
    static std::shared_ptr<SimpleButton> slot(const core::Popup& popup, int n) {
        return Rules::part<SimpleButton>(contents(popup), "btn" + std::to_string(n));
    }
    static std::string label(const SimpleButton& button) {
        auto state = std::dynamic_pointer_cast<DisplayObjectContainer>(button.upState());
        return std::dynamic_pointer_cast<TextField>(state->getChildAt(state->numChildren() - 2))->text();
    }
    // Sends the event straight to the target with no hit test, so even a hidden button gets it.
    // The hidden close button's test depends on that.
    static void click(const platform::display::DisplayObjectPtr& target) {
        target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }
};

// One way of filling the data, the button clicked, and what the one-parameter callback hears.
struct ButtonCase {
    const char* name;
    int totalButtons;
    std::vector<std::optional<std::string>> texts;
    const char* clicked;
    // The button's own number, or -1 for the close button.
    int heard;
    bool btn1Visible, btn2Visible;
    const char* btn1Label;
    const char* btn2Label;
    // 0.7 means btn1 is expected 0.7 of its width right of its place in the art, 0 that it stays
    // put.
    double btn1Shift;  // in widths of the button
};

// Adds the parameter to the fixture, so the plain tests do not have to carry one.
class GenericButtons : public PopupGenericTest, public ::testing::WithParamInterface<ButtonCase> {};

// Checks the look first and then clicks, because the click closes the popup.
TEST_P(GenericButtons, ReportTheirNumberOrMinusOneThenClose) {
    const ButtonCase& c = GetParam();
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = "Hello";
    vo->totalButtons = c.totalButtons;
    vo->buttonTexts = c.texts;
    std::vector<int> heard;
    // The callback writes into a local by reference, so the popup must be closed before the test
    // returns; the click below does that.
    vo->callback = [&](const platform::Value& n) { heard.push_back(n.toInt()); };
    auto popup = open<PopupGeneric>(vo);
    ASSERT_EQ(popup->status(), core::Popup::STATUS_ON_STAGE);
    auto one = slot(*popup, 1);
    auto two = slot(*popup, 2);
    EXPECT_EQ(one->visible(), c.btn1Visible);
    EXPECT_EQ(two->visible(), c.btn2Visible);
    EXPECT_EQ(label(*one), c.btn1Label);
    EXPECT_EQ(label(*two), c.btn2Label);
    EXPECT_DOUBLE_EQ(one->x(), 120 + c.btn1Shift * one->width());
    // The body was never set, so the art's own "Body" text must have been replaced by an empty
    // one.
    EXPECT_EQ(Rules::part<TextField>(Rules::part<DisplayObjectContainer>(art(*popup), "contents"), "bodyTxt")->text(),
              "");
    std::string clicked = c.clicked;
    // Both branches of the conditional need one type, hence the cast of the close button to its
    // display base.
    click(clicked == "closeBtn" ? std::static_pointer_cast<platform::display::DisplayObject>(
                                      Rules::part<SimpleButton>(art(*popup), "closeBtn"))
                                : slot(*popup, clicked == "btn1" ? 1 : 2));
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(heard, std::vector<int>{c.heard});
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
    // Opening and closing must balance: a count left above zero would mean the layer stays
    // disabled after the popup is gone.
    EXPECT_EQ(viewport->gpuLayerDisableCount(), 0);
}

// Labels missing from the list, or null in it, leave the art's YES and NO standing: {"OK"} gives
// OK and NO, {null, "Later"} gives YES and Later. The shift applies with a single button; with two
// or none btn1 stays at 120.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenericButtons,
    ::testing::Values(
        ButtonCase{"OneButtonMovesRight", 1, {}, "btn1", 1, true, false, "YES", "NO", 0.7},
        ButtonCase{"CloseButtonHeardAsMinusOne", 1, {}, "closeBtn", -1, true, false, "YES", "NO", 0.7},
        ButtonCase{"TwoButtonsOneText", 2, {"OK"}, "btn2", 2, true, true, "OK", "NO", 0},
        ButtonCase{"NullTextKeepsArtLabel", 2, {std::nullopt, "Later"}, "btn1", 1, true, true, "YES", "Later", 0},
        ButtonCase{"NoButtons", 0, {}, "closeBtn", -1, false, false, "YES", "NO", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A callback may take no parameter at all; it is then called bare, whichever button was clicked.
TEST_F(PopupGenericTest, CallbackWithoutParametersIsCalledWithoutOneForEveryButton) {
    for (const char* name : {"btn1", "btn2", "closeBtn"}) {
        auto vo = std::make_shared<PopupVOGeneric>();
        vo->totalButtons = 2;
        int calls = 0;
        vo->callback = [&] { ++calls; };
        auto popup = open<PopupGeneric>(vo);
        std::string n = name;
        // The digit is the fourth character, so "btn2" gives '2' - '0' = 2.
        auto target = n == "closeBtn" ? Rules::part<SimpleButton>(art(*popup), "closeBtn") : slot(*popup, n[3] - '0');
        click(target);
        click(target);
        EXPECT_EQ(calls, 1) << name << ": a closed popup hears no more clicks";
        // Lets host time pass before the next popup opens on the same controller.
        host.advance(400);
    }
}

// Hiding the close button must also make it deaf: the click below reaches it, yet the popup stays
// open until btn1 is clicked.
TEST_F(PopupGenericTest, HiddenCloseButtonLeavesOnlyTheNumberedButtons) {
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->hideClose = true;
    auto popup = open<PopupGeneric>(vo);
    auto closeBtn = Rules::part<SimpleButton>(art(*popup), "closeBtn");
    EXPECT_FALSE(closeBtn->visible());
    click(closeBtn);
    EXPECT_EQ(popup->status(), core::Popup::STATUS_ON_STAGE);
    click(slot(*popup, 1));
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
}

// No close button and no numbered buttons leave no way out, so the popup has to end closed, leave
// the active list and give back its layer count instead of blocking the screen.
TEST_F(PopupGenericTest, PopupThatCouldNeverCloseIsRefusedWithAnError) {
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->hideClose = true;
    vo->totalButtons = 0;
    auto popup = open<PopupGeneric>(vo);
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
    EXPECT_TRUE(controller->activePopups().empty());
    EXPECT_EQ(viewport->gpuLayerDisableCount(), 0);
    bool logged = false;
    // The refusal must also show in the captured log; part of the message is enough to match.
    for (const auto& line : lines)
        logged = logged || line.find("needs its close button") != std::string::npos;
    EXPECT_TRUE(logged);
}

// Scaling is uneven: the panel's middle takes the full 0.7, while title and close button shrink
// less, to 0.91.
TEST_F(PopupGenericTest, BackgroundScaleShrinksTheMiddleAndTextShiftMovesTheContents) {
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->bgScale = 0.7;
    vo->textShiftPercent = 1.5;
    vo->body = "Body text";
    vo->isBodyTextSelectable = true;
    auto popup = open<PopupGeneric>(vo);
    auto display = art(*popup);
    EXPECT_DOUBLE_EQ(Rules::part<DisplayObjectContainer>(display, "bg")->getChildByName("dynamicMc")->scaleY(), 0.7);
    EXPECT_DOUBLE_EQ(display->getChildByName("titleTxt")->scaleY(), 0.91);
    EXPECT_DOUBLE_EQ(display->getChildByName("closeBtn")->scaleX(), 0.91);
    // The shift multiplies the contents' own y from the art: 100 * 1.5 = 150.
    EXPECT_DOUBLE_EQ(contents(*popup)->y(), 150);
    auto body = Rules::part<TextField>(contents(*popup), "bodyTxt");
    EXPECT_EQ(body->text(), "Body text");
    EXPECT_TRUE(body->selectable());
    // The x comes unchanged from the layout row; y starts from its 158 and is corrected below.
    EXPECT_DOUBLE_EQ(display->x(), 149);
    // Moved down by half of what the background lost, so the panel keeps its centre.
    auto middle = Rules::part<DisplayObjectContainer>(display, "bg")->getChildByName("dynamicMc");
    // height() is already the scaled one, so dividing by 0.7 gives back the full size. For a panel
    // 452 high: 316.4 now, 135.6 lost, half of it 67.8, so y is 225.8.
    EXPECT_DOUBLE_EQ(display->y(), 158 + middle->height() * (1 / 0.7 - 1) * 0.5);
}

// The class is mapped to a mediator, but the flag keeps one from being made. The popup must then
// build its own display, and exactly once: a second build would show as a third child.
TEST_F(PopupGenericTest, PopupWithoutMediatorBuildsItsDisplayOnceWhenShownInItsOwnContainer) {
    auto outside = std::make_shared<platform::display::Sprite>();
    stage->addChild(outside);
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->hasNoMediator = true;
    vo->customContainer = outside;
    auto popup = open<PopupGeneric>(vo);
    EXPECT_EQ(popup->parent(), outside.get());
    EXPECT_EQ(popup->status(), core::Popup::STATUS_ON_STAGE);
    EXPECT_EQ(popup->numChildren(), 2u) << "the overlay and one display";
    EXPECT_FALSE(context->mediatorMap()->hasMediatorForView(popup.get()));
    popup->close();  // the payload holds its container while the popup is open
}

TEST_F(PopupGenericTest, ConsentPopupLinksOpenOnlyWebAddressesAndAcceptAnswersMinusOne) {
    std::vector<std::string> opened;
    // The handler is global and captures a local list, so it has to be removed before the test
    // ends.
    platform::host::Browser::setHandler([&](const std::string& url) { opened.push_back(url); });
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = "Your privacy";
    // The entries belong to linkBtn_1 and linkBtn_2 in that order. The second is no web address,
    // so clicking it must open nothing.
    vo->param = {"https://example.com/terms", "javascript:alert(1)"};
    std::vector<int> heard;
    vo->callback = [&](const platform::Value& n) { heard.push_back(n.toInt()); };
    auto popup = open<PopupGDPR>(vo);
    auto display = art(*popup);
    auto terms = Rules::part<DisplayObjectContainer>(display, "linkBtn_1");
    auto privacy = Rules::part<DisplayObjectContainer>(display, "linkBtn_2");
    EXPECT_EQ(Rules::part<TextField>(terms, "linkTxt")->text(), "Terms of Service");
    EXPECT_EQ(Rules::part<TextField>(privacy, "linkTxt")->text(), "Privacy Policy");
    EXPECT_EQ(Rules::part<TextField>(display, "titleTxt")->text(), "Your privacy");
    click(terms);
    click(privacy);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/terms"});
    EXPECT_EQ(popup->status(), core::Popup::STATUS_ON_STAGE) << "links leave the popup open";
    // The accept button is named "btn", without a digit, and so answers -1 like a close button.
    click(display->getChildByName("btn"));
    EXPECT_EQ(heard, std::vector<int>{-1});
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
    platform::host::Browser::setHandler(nullptr);
}

// The name must be exactly "btn" and one more character: "btn12" is too long and "xbtn1" starts
// wrongly, so both give -1.
TEST(PopupGenericRules, ButtonNumbersComeFromFourLetterBtnNames) {
    EXPECT_EQ(Rules::buttonNumber("btn1"), 1);
    EXPECT_EQ(Rules::buttonNumber("btn2"), 2);
    for (const char* other : {"btn", "closeBtn", "btn12", "xbtn1", ""})
        EXPECT_EQ(Rules::buttonNumber(other), -1) << other;
    // The scheme is compared without regard to case, and a scheme other than a web one is refused.
    EXPECT_TRUE(PopupGDPR::isWebLink("HTTPS://x"));
    EXPECT_FALSE(PopupGDPR::isWebLink("file:///etc/passwd"));
}

// The given pairs keep their places 0 and 1 and the list's own three follow at 2 to 4; called
// without a list, it returns just the three.
TEST(MediatorsListBasePopupsTest, AppendsTheThreePairsLast) {
    core::ViewMediatorPairs given(2);
    auto list = MediatorsListBasePopups().getList(given);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[2].viewClass, platform::mvc::ClassRef::of<BingoBasePopup>());
    EXPECT_EQ(list[4].viewClass, platform::mvc::ClassRef::of<PopupGDPR>());
    EXPECT_EQ(MediatorsListBasePopups().getList().size(), 3u);
}

}  // namespace
}  // namespace bingo
