// The settings, report-issue, ask-to-rate, intro and patterns popups on the popup queue, with
// their art libraries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/room/patterns/Pattern.h"
#include "bingo/support/GeneralPopupsContext.h"
#include "bingo/view/pattern/PatternAnimation.h"
#include "bingo/view/popups/PopupAskToRate.h"
#include "bingo/view/popups/PopupHowToPlay.h"
#include "bingo/view/popups/PopupPattern.h"
#include "bingo/view/popups/PopupReportIssue.h"
#include "bingo/view/popups/PopupSettings.h"
#include "bingo/view/popups/PopupSettingsMediator.h"
#include "bingo/view/popups/PopupWelcome.h"
#include "bingo/vo/popups/PopupVOPattern.h"
#include "bingo/vo/popups/PopupVOSettings.h"
#include "core/utils/Log.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/host/Browser.h"
#include "platform/host/Clipboard.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using bingotest::userData;
using platform::Value;

// Opens each popup through the popup-create event, drives it with clicks, keys or hand-made
// events, and checks what comes out: dispatched events, server calls, opened addresses, copied
// text and saved settings. The browser and clipboard are replaced by recorders for the length of a
// test, and the dispatcher's events are written down as plain strings in the order they come.
// Popups open and close on the host clock, so tests advance it before they look for a popup or its
// closed status. The Open bases supply the keys for guarded setters.
class GeneralPopupsTest : public bingotest::GeneralPopupsContext,
                          protected core::nsModelSetter::Open,
                          protected core::nsVOSetter::Open {
protected:
    void SetUp() override {
        GeneralPopupsContext::SetUp();
        for (const char* type : {BingoUIEvent::USER_BACK_TO_LOBBY, BingoUIEvent::SHOW_LOBBY, LoggerEvent::LOG_EVENT,
                                 UserAnalyticsEvent::LOG_EVENT, PopupAskToRate::SEND_TO_RATE}) {
            // An event is recorded under its type, except that logger events become "log <name>"
            // and analytics events "screen <type> <value>". With an empty value the latter ends in
            // a space, which is why the tests count lines such as "screen Tutorial " with the
            // space kept. The type is captured by value because the loop variable changes.
            context->eventDispatcher()->addEventListener(type, [this, type](platform::events::Event& e) {
                std::string line = type;
                if (auto* logged = dynamic_cast<LoggerEvent*>(&e)) line = "log " + logged->eventName();
                if (auto* analytics = dynamic_cast<UserAnalyticsEvent*>(&e))
                    line = "screen " + analytics->eventType() + " " + analytics->eventValue();
                heard.push_back(line);
            });
        }
        env->set(core::GameEnvironment::KEY_VERSION, "17.0");
        // Addresses go to a list instead of a real browser, so a test can compare exactly which
        // pages were opened and in what order.
        platform::host::Browser::setHandler([this](const std::string& url) { opened.push_back(url); });
        platform::host::Clipboard::setHandler([this](const std::string& text) { clipboard = text; });
        // Mapped as a singleton so that the popup and the test hold the same sound manager; with
        // separate instances, a toggle in the popup would not show in this one.
        injector().mapSingleton<core::SoundManager>();
        sound = injector().getInstance<core::SoundManager>();
    }
    // Both handlers capture this fixture but are held outside it, so they must be removed before
    // it is destroyed, or a later call would reach a dead object.
    void TearDown() override {
        platform::host::Browser::setHandler(nullptr);
        platform::host::Clipboard::setHandler(nullptr);
        GeneralPopupsContext::TearDown();
    }

    // Queues a popup of type T and returns it once the clock has run 400 ms, or null if no such
    // popup is showing by then, as when it closes itself at once. The data may be null. Passing
    // true for now is how the report popup is opened, which its test then finds on the debug
    // layer.
    template <typename T>
    std::shared_ptr<T> open(std::shared_ptr<core::PopupDataVO> vo, bool now = false) {
        dispatch(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<T>(), std::move(vo), now)));
        host.advance(400);
        return shown<T>();
    }
    // Signs in, fixes the player id at 4242 so that texts and addresses can be checked against it,
    // and opens the settings. Data about EU rules is added only when some is given, so an empty
    // string means the key is absent, not that it holds an empty object.
    std::shared_ptr<PopupSettings> openSettings(bool showLobby, const std::string& eu = "") {
        Value data = userData(5, 5000);
        if (!eu.empty()) data.set("eu_data", platform::Json::parseOr(eu, Value::object()));
        signIn(data);
        player->setId(nsModelSetterKey(), "4242");
        return open<PopupSettings>(std::make_shared<PopupVOSettings>(showLobby));
    }
    // An icon counts as grey when it carries any filter at all; which filter it is does not matter
    // here.
    static bool grey(const std::shared_ptr<platform::display::DisplayObject>& icon) { return !icon->filters().empty(); }
    // Counts whole-line matches, so a prefix or a missing trailing space gives zero.
    std::size_t heardCount(const std::string& line) const {
        return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), line));
    }

    // The instance shared with the popup through the injector, read to see what a toggle really
    // changed.
    std::shared_ptr<core::SoundManager> sound;
    std::vector<std::string> heard;
    std::vector<std::string> opened;
    std::string clipboard;
};

// Clicks each toggle and checks the effect, the icon's grey state and, for graphics, the saved
// value straight after the click, since the popup has no confirm step.
TEST_F(GeneralPopupsTest, SettingsTogglesActAtOnceAndAreKept) {
    auto popup = openSettings(false);
    ASSERT_TRUE(popup);
    const auto& icons = popup->icons();
    for (const auto& icon : icons)
        ASSERT_TRUE(icon);
    EXPECT_EQ(textOf(popup, "userIdTxt").find("4242") != std::string::npos, true);
    EXPECT_EQ(textOf(popup, "versionTxt"), "v17.0");
    EXPECT_FALSE(find(popup, "lobbyBtn")->visible()) << "opened from the lobby";
    // The icons share one clip with a frame for each kind: the icon at index i stands on frame i +
    // 1, as clip frames count from 1.
    for (int i = 0; i < PopupSettings::ICON_COUNT; ++i)
        EXPECT_EQ(icons[static_cast<std::size_t>(i)]->currentFrame(), i + 1);

    shoot("popup_settings.png");
    click(icons[PopupSettings::TYPE_MUSIC]);
    EXPECT_FALSE(sound->musicEnabled());
    EXPECT_TRUE(grey(icons[PopupSettings::TYPE_MUSIC]));
    EXPECT_FALSE(grey(icons[PopupSettings::TYPE_SFX]));
    click(icons[PopupSettings::TYPE_SFX]);
    click(icons[PopupSettings::TYPE_CALLING_VOICE]);
    EXPECT_FALSE(sound->sfxEnabled());
    EXPECT_FALSE(sound->voiceEnabled());
    // A second click turns the same setting back on, which shows the button toggles and does not
    // merely switch off.
    click(icons[PopupSettings::TYPE_MUSIC]);
    EXPECT_TRUE(sound->musicEnabled());

    // Read before the first click, because the steps below rely on quality starting high: either
    // nothing is saved yet or "1" is. The first click then saves "0" and the second "1".
    const std::string before = store->data().get(core::LocalSavedData::KEY_HD_STAGE_QUALITY).toString();
    click(icons[PopupSettings::TYPE_GRAPHICS]);
    EXPECT_EQ(stage->quality(), platform::display::StageQuality::Medium);
    EXPECT_EQ(store->data().get(core::LocalSavedData::KEY_HD_STAGE_QUALITY).toString(), "0");
    EXPECT_TRUE(grey(icons[PopupSettings::TYPE_GRAPHICS]));
    click(icons[PopupSettings::TYPE_GRAPHICS]);
    EXPECT_EQ(stage->quality(), platform::display::StageQuality::High);
    EXPECT_EQ(store->data().get(core::LocalSavedData::KEY_HD_STAGE_QUALITY).toString(), "1");
    EXPECT_TRUE(before.empty() || before == "1");

    click(icons[PopupSettings::TYPE_SUPPORT]);
    EXPECT_FALSE(grey(icons[PopupSettings::TYPE_SUPPORT])) << "support never turns grey";

    // Another run of the store reads what was saved.
    auto again = std::make_shared<core::LocalSavedData>();
    again->initialize("radudarove");
    EXPECT_EQ(again->data().get(core::LocalSavedData::KEY_SFX_ENABLED).toString(), "1");
    EXPECT_EQ(again->data().get(core::LocalSavedData::KEY_HD_STAGE_QUALITY).toString(), "1");
}

// Only web addresses may reach the browser, and the player's key code is shown on its own popup,
// never carried in an address.
TEST_F(GeneralPopupsTest, SettingsPagesOpenOnlyWebAddressesAndTheKeyCodeStaysOutOfThem) {
    // The page addresses are set before the popup is opened, and two of the four have schemes that
    // are not web ones.
    auto params = injector().getInstance<core::AppParams>();
    params->setParams(nsModelSetterKey(),
                      platform::Json::parseOr(
                          R"J({"page_fan": "https://fans.example/bingo", "page_privacy": "javascript:alert(1)",
                              "page_tos": "file:///etc/passwd", "page_faq": "https://help.example/faq"})J",
                          Value::object()),
                      true);
    auto popup = openSettings(false, R"({"is_eu": 1, "user_hash": "HASH-SECRET-77"})");
    ASSERT_TRUE(popup);
    for (int i = 0; i < 4; ++i)
        click(find(popup, "linkBtn" + std::to_string(i)));
    // Four links are clicked but two pages open: the script and file addresses are dropped, and
    // the order of the others is kept. The FAQ address gains the player id as a query.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://fans.example/bingo", "https://help.example/faq?player_id=4242"}));
    for (const auto& url : opened)
        EXPECT_EQ(url.find("HASH"), std::string::npos);

    ASSERT_TRUE(popup->keyCodeLink());
    click(popup->keyCodeLink());
    host.advance(400);
    auto keyCode = shown<PopupGeneric>();
    ASSERT_TRUE(keyCode);
    EXPECT_EQ(textOf(keyCode, "bodyTxt"), "HASH-SECRET-77");
    // Showing the code must not copy it; the clipboard changes only when the player presses the
    // button.
    EXPECT_TRUE(clipboard.empty());
    click(find(keyCode, "btn1"));
    EXPECT_EQ(clipboard, "HASH-SECRET-77");
}

// Covers both ways of having no link: no EU data at all, and data that holds a code while is_eu is
// 0. A code alone is therefore not enough to show the link.
TEST_F(GeneralPopupsTest, SettingsWithoutEuRulesHasNoKeyCodeLink) {
    for (const char* eu : {"", R"({"is_eu": 0, "user_hash": "x"})"}) {
        auto popup = openSettings(false, eu);
        ASSERT_TRUE(popup);
        EXPECT_FALSE(popup->keyCodeLink());
        popup->cleanUp();
        host.advance(400);
    }
}

// The exact list matters: leaving is announced before the lobby is shown, and nothing else that
// the fixture listens for is dispatched, so no question is put to the player first.
TEST_F(GeneralPopupsTest, SettingsLobbyButtonLeavesAtOnceOutsideARound) {
    auto popup = openSettings(true);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(find(popup, "lobbyBtn")->visible());
    click(find(popup, "lobbyBtn"));
    EXPECT_EQ(heard, (std::vector<std::string>{BingoUIEvent::USER_BACK_TO_LOBBY, BingoUIEvent::SHOW_LOBBY}));
    host.advance(100);
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
}

// Tests the two static helpers without opening a popup. The first three addresses come back
// unchanged, and the fourth gets the player id appended.
TEST_F(GeneralPopupsTest, PageAddressesCarryThePlayerOnlyOnTheFaq) {
    EXPECT_EQ(PopupSettingsMediator::pageUrls("a", "b", "c", "https://f", "7"),
              (std::vector<std::string>{"a", "b", "c", "https://f?player_id=7"}));
    EXPECT_FALSE(PopupSettings::openPage("mailto:x@example.com"));
    // A web scheme is not enough: an address with a line break inside it is refused as well.
    EXPECT_FALSE(PopupSettings::openPage("https://ok.example/\nrm"));
    // The scheme is compared without regard to case, so capitals are accepted.
    EXPECT_TRUE(PopupSettings::openPage("HTTPS://ok.example/"));
}

// Drives the input with hand-made change and focus events to pin the rule for the send button: it
// works only when the text is something other than the prompt message. The callback given as data
// is how the opener learns that the popup has gone.
TEST_F(GeneralPopupsTest, ReportSendButtonWaitsForARealMessage) {
    int reenabled = 0;
    signIn(userData(5, 5000));
    auto popup = open<PopupReportIssue>(
        std::make_shared<core::PopupDataVO>(Value::function([&reenabled] { ++reenabled; })), true);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->parent(), gameViewport->debugLayer().get()) << "above every other layer";
    auto input = popup->input();
    auto send = find(popup, "btn");
    ASSERT_TRUE(input && send);
    EXPECT_EQ(input->text(), popup->defaultMessage());
    EXPECT_FALSE(send->mouseEnabled());
    input->setText(popup->defaultMessage());
    input->dispatchEvent(std::make_shared<platform::events::Event>(PopupReportIssue::CHANGE));
    EXPECT_FALSE(send->mouseEnabled()) << "the default message typed by hand";
    // Gaining focus empties the field when it holds the default message, and losing focus while it
    // is empty puts the message back. The button stays off through both, since neither is the
    // player's own text.
    input->dispatchEvent(std::make_shared<platform::events::Event>(PopupReportIssue::FOCUS_IN));
    EXPECT_EQ(input->text(), "");
    input->dispatchEvent(std::make_shared<platform::events::Event>(PopupReportIssue::FOCUS_OUT));
    EXPECT_EQ(input->text(), popup->defaultMessage());
    EXPECT_FALSE(send->mouseEnabled());
    input->dispatchEvent(std::make_shared<platform::events::Event>(PopupReportIssue::FOCUS_IN));
    input->setText("The chips did not arrive");
    input->dispatchEvent(std::make_shared<platform::events::Event>(PopupReportIssue::CHANGE));
    EXPECT_TRUE(send->mouseEnabled());

    // The message is valid and the button is on at this point, so closing shows that leaving
    // discards even a finished report.
    click(find(popup, "closeBtn"));
    EXPECT_EQ(reenabled, 1) << "leaving re-enables the opener's button";
    EXPECT_EQ(heardCount("log reportIssue"), 0u) << "leaving sends nothing";
}

// Typing through the stage, as the window hands it keys and text.
TEST_F(GeneralPopupsTest, ReportTakesTypingIntoItsFocusedInput) {
    signIn(userData(5, 5000));
    auto popup = open<PopupReportIssue>(std::make_shared<core::PopupDataVO>(), true);
    ASSERT_TRUE(popup);
    auto input = popup->input();
    auto send = find(popup, "btn");
    ASSERT_TRUE(input && send);
    // The middle of the input in stage coordinates, since the stage takes presses in its own space
    // and finds the target itself.
    const auto at = input->localToGlobal(platform::display::Point(input->width() / 2, input->height() / 2));
    stage->handleMouseDown(at.x, at.y);
    stage->handleMouseUp(at.x, at.y);
    ASSERT_EQ(platform::display::KeyboardFocus::current(), input.get()) << "a press on the input gives it the keys";
    EXPECT_EQ(input->text(), "") << "the default message makes way";
    // Ten characters are typed and one is deleted, leaving nine. The nine further backspaces below
    // therefore empty the field exactly, and the button must go off again.
    platform::display::KeyboardFocus::typeText("Chips lost");
    platform::display::KeyboardFocus::keyDown(platform::display::KeyboardEvent::BACKSPACE);
    EXPECT_EQ(input->text(), "Chips los");
    EXPECT_TRUE(send->mouseEnabled()) << "every typed change updates the send button";
    for (int i = 0; i < 9; ++i)
        platform::display::KeyboardFocus::keyDown(platform::display::KeyboardEvent::BACKSPACE);
    EXPECT_FALSE(send->mouseEnabled());
    platform::display::KeyboardFocus::typeText("Stuck");
    click(send);
    EXPECT_EQ(heardCount("log reportIssue"), 1u);
}

// Follows a report whose upload has nowhere to go: the attempt is still logged once, and the
// player is told it was not sent instead of being left without an answer.
TEST_F(GeneralPopupsTest, ReportThatCannotBeUploadedSaysSo) {
    signIn(userData(5, 5000));
    // Puts a line in the log first, so that there is something for the report to carry.
    core::Log::log("something happened");
    auto popup = open<PopupReportIssue>(std::make_shared<core::PopupDataVO>(), true);
    ASSERT_TRUE(popup);
    popup->input()->setText("Stuck on the lobby");
    popup->input()->dispatchEvent(std::make_shared<platform::events::Event>(PopupReportIssue::CHANGE));
    click(find(popup, "btn"));
    host.advance(400);
    EXPECT_EQ(heardCount("log reportIssue"), 1u);
    auto answer = shown<PopupGeneric>();
    ASSERT_TRUE(answer) << "the test has no full-log address";
    EXPECT_EQ(textOf(answer, "titleTxt"), "Not sent");
}

// The counter decides what a dismissal does. Closing with counter 1 has no effect outside the
// popup, closing with counter 2 tells the server once, and accepting runs the callback and asks
// for the rating page without that server call.
TEST_F(GeneralPopupsTest, AskToRateCountsItsDismissals) {
    struct Case {
        int counter;
        const char* button;
        std::size_t calls;
        int stops;
        std::size_t rateRequests;
    };
    for (const Case& c : std::vector<Case>{{1, "closeBtn", 0, 0, 0}, {2, "closeBtn", 1, 0, 0}, {2, "okBtn", 0, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.counter) + " " + c.button);
        // Calls, parameters and heard events belong to the fixture and would add up over the
        // cases, so they are emptied before each.
        calls.clear();
        callParams.clear();
        heard.clear();
        int stops = 0;
        Value data = Value::object();
        // The popup takes both values from one object: the number that picks the branch, and the
        // function that accepting runs.
        data.set("counter", c.counter);
        data.set("callBack", Value::function([&stops] { ++stops; }));
        auto popup = open<PopupAskToRate>(std::make_shared<core::PopupDataVO>(data));
        ASSERT_TRUE(popup);
        click(find(popup, c.button));
        host.advance(400);
        EXPECT_EQ(paramsOf("User.updUsrRatPopShown").size(), c.calls);
        EXPECT_EQ(stops, c.stops);
        EXPECT_EQ(heardCount(PopupAskToRate::SEND_TO_RATE), c.rateRequests);
        EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
        EXPECT_EQ(overlay, 0);
    }
}

// Runs the popup twice, once with data that holds a null value and once with no data object at
// all. Both must lead to the general tutorial, so the popup has to cope with a null pointer as
// well as a null value.
TEST_F(GeneralPopupsTest, HowToPlayShowsTheGeneralArtDarkOrTheRoomsOwn) {
    for (bool nullData : {true, false}) {
        heard.clear();
        auto vo = nullData ? std::make_shared<core::PopupDataVO>(Value(nullptr)) : nullptr;
        auto popup = open<PopupHowToPlay>(vo);
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->isGeneral());
        EXPECT_EQ(heardCount("screen Tutorial "), 1u);
        EXPECT_EQ(overlay, 0);
        // The tutorial clip is the last child, which on a display list means the topmost one.
        auto art = std::dynamic_pointer_cast<platform::display::MovieClip>(popup->getChildAt(popup->numChildren() - 1));
        ASSERT_TRUE(art);
        // Eight plays at 24 frames a second, plus two seconds to spare. A clip of 48 frames would
        // need 48 * 8 * 1000 / 24 = 16000 ms, so the clock would move 18000. Multiplying before
        // dividing keeps the whole-number division from losing time.
        host.advance(static_cast<std::int64_t>(art->totalFrames()) * 8 * 1000 / 24 + 2000);
        EXPECT_EQ(art->currentFrame(), art->totalFrames()) << "played 8 times, stopped on the last frame";
        click(find(popup, "okBtn"));
        host.advance(400);
        EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
    }
}

// A room without art of its own leaves nothing to show. The popup must then remove itself while
// opening, yet still run its close callback once, because whoever opened it may be waiting for
// that.
TEST_F(GeneralPopupsTest, HowToPlayForAnUnknownRoomGoesAtOnceAndRunsItsCallback) {
    int closed = 0;
    auto vo = std::make_shared<core::PopupDataVO>(Value("room_unknown_card4"));
    vo->setCloseCallback(nsVOSetterKey(), [&closed] { ++closed; });
    auto popup = open<PopupHowToPlay>(vo);
    EXPECT_FALSE(popup);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(overlay, 0);
    EXPECT_TRUE(controller->activePopups().empty()) << "queued popups are not held back";
}

TEST_F(GeneralPopupsTest, WelcomeTutorialButtonQueuesTheGeneralHowToPlay) {
    auto popup = open<PopupWelcome>(nullptr);
    ASSERT_TRUE(popup);
    EXPECT_EQ(heardCount("screen WelcomeScreen "), 1u);
    click(find(popup, "tutorialBtn"));
    EXPECT_EQ(heardCount("screen TUTORIAL_WATCH "), 1u);
    // Longer than the usual 400 ms because two things must happen in turn: the welcome popup
    // closes, and the queued tutorial then opens.
    host.advance(600);
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
    auto how = shown<PopupHowToPlay>();
    ASSERT_TRUE(how);
    EXPECT_TRUE(how->isGeneral());
}

// Builds patterns with ids from "1" upward, all with the same col_id, and with each string as the
// list of cells. It is a free function and does not inherit the setter key, so the caller has to
// pass it in.
std::vector<std::shared_ptr<Pattern>> patterns(const std::vector<std::string>& cells, core::nsModelSetter key) {
    std::vector<std::shared_ptr<Pattern>> list;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto p = std::make_shared<Pattern>();
        Value entry = Value::object();
        entry.set("id", std::to_string(i + 1));
        entry.set("col_id", "1");
        entry.set("pat_id", std::to_string(i + 1));
        Value text = Value::object();
        text.set("patterns", cells[i]);
        p->init(key, entry, text, Value::object());
        list.push_back(p);
    }
    return list;
}

// The last slot alone proves the layout, since its place depends on the count, the wrap at five
// and the centring. Patterns whose cells are "-1" get no slot; they turn the title to "Blackout"
// when an ordinary pattern stands beside them, but not when they are the whole list.
TEST_F(GeneralPopupsTest, PatternsLayOutFiveToARowWithTheLastRowCentred) {
    struct Case {
        std::vector<std::string> cells;
        std::size_t slots;
        // Half the width of the empty places in the last row. Seven patterns leave two in that row
        // and three places empty, one leaves four empty; 429 and 572 both come to 143 for each
        // empty place. Full rows do not shift.
        double lastShift;  // at 2048 x 1536
        bool blackout;
    };
    const std::string line = "0,5,10,15,20";
    const std::vector<Case> cases{
        {std::vector<std::string>(7, line), 7, 429, false},
        {std::vector<std::string>(5, line), 5, 0, false},
        {std::vector<std::string>(10, line), 10, 0, false},
        {{"-1", "-1"}, 0, 0, false},
        {{line, "-1", "-1"}, 1, 572, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells.size());
        auto popup = open<PopupPattern>(std::make_shared<PopupVOPattern>());
        ASSERT_TRUE(popup);
        popup->generatePatterns(patterns(c.cells, nsModelSetterKey()), 5);
        ASSERT_EQ(popup->slots().size(), c.slots);
        // Read as first x, first y, step across and step down.
        const auto row = UILayout::getValues(UILayoutKeys::POPUP_PATTERN);
        // With no slots there is no last one to read, and the count minus one would wrap round to
        // a huge unsigned number.
        if (c.slots > 0) {
            const auto& last = popup->slots().back();
            // For seven slots k is 6, which is column 6 % 5 = 1 and row 6 / 5 = 1: one step across
            // plus the shift, and one step down.
            const std::size_t k = c.slots - 1;
            EXPECT_DOUBLE_EQ(last->x(), (*row)[0] + static_cast<double>(k % 5) * (*row)[2] + c.lastShift);
            EXPECT_DOUBLE_EQ(last->y(), (*row)[1] + static_cast<double>(k / 5) * (*row)[3]);
        }
        EXPECT_EQ(textOf(popup, "titleTxt") == "Blackout", c.blackout);
        if (c.slots == 7) shoot("popup_patterns.png");
        popup->cleanUp();
        host.advance(400);
    }
}

// Checks the cycle by sampling the shown index after each half-second step, then checks that
// cleaning up really stops the timer.
TEST_F(GeneralPopupsTest, PatternAnimationSkipsSingleCellsAndCyclesUntilCleanedUp) {
    auto holder = std::make_shared<platform::display::Sprite>();
    auto background = std::make_shared<platform::display::Sprite>();
    background->graphics().beginFill(0xFFFFFF);
    background->graphics().drawRect(0, 0, 200, 200);
    background->setX(40);
    background->setY(60);
    holder->addChild(background);
    // Of the three cell lists, the one holding just cell 12 is left out, so two drawings remain
    // and the index runs over 0 and 1. The 0.5 is the time in seconds that each drawing stays.
    auto widget = std::make_shared<PatternAnimation>(background, std::vector<double>{8, 10, 10, 18, 18},
                                                     std::vector<std::vector<int>>{{0, 6, 12}, {12}, {4, 8, 12}}, 0.5,
                                                     5, Pattern::COLOR);
    // The widget takes over the background's position and the background moves to its origin, so
    // the drawing stays where the background stood.
    EXPECT_DOUBLE_EQ(widget->x(), 40);
    EXPECT_DOUBLE_EQ(background->x(), 0);
    EXPECT_EQ(widget->drawingCount(), 2u);
    std::vector<int> seen{widget->shownIndex()};
    for (int i = 0; i < 4; ++i) {
        host.advance(500);
        seen.push_back(widget->shownIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 1, 0}));
    widget->cleanUp();
    // The index was 0 at cleanup, and 1500 ms is three steps, an odd number, so a timer still
    // running would have left it at 1.
    host.advance(1500);
    EXPECT_EQ(widget->shownIndex(), 0);
}

}  // namespace
}  // namespace bingo

namespace bingo {
namespace {

// Loads each art library from its bytes and looks up the classes by name, so a missing or renamed
// symbol is reported here by file and class name and not as a popup that fails to open.
TEST(GeneralPopupsArt, LibrariesLoadWithTheClassesThePopupsAskFor) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> libraries{
        {"art/popups_general.json",
         {"RsPC_PopupSettings_1_2x", "RsPC_PopupPattern_2x", "RsPC_PopupPattern_Slot_2x", "RsPC_PopupDailyBonus_2x"}},
        {"art/popup_retention.json", {"RsPC_PopupRetentionBonus_2x", "RsPC_PopupRetentionBonus_Slot_2x"}},
        {"art/popup_intros.json", {"HowToPlayTutorial_2x", "WelcomePopup_2x", "TournIntroPopup_2x"}},
        {"art/popup_rating.json", {"AskToRatePopup_2x"}},
    };
    for (const auto& [file, names] : libraries) {
        SCOPED_TRACE(file);
        const std::string bytes = bingotest::readAsset(file);
        std::string error;
        // The loader reports a failure through the error text, which must still be empty
        // afterwards. The classes land in the application's shared class space, where the lookup
        // below finds them.
        platform::art::ArtLoader::loadBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "", &error);
        EXPECT_EQ(error, "");
        for (const auto& name : names)
            EXPECT_TRUE(platform::art::ClassSpace::application().getDefinition(name)) << name;
    }
}

}  // namespace
}  // namespace bingo
