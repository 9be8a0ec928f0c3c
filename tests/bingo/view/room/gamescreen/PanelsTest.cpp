/*
 * Checks the panels around the cards: room info, chat and winners, the booster meter and the
 * in-round buttons. Input comes in as server events, as presses and keys through the stage, or as
 * direct calls on a view. The clock is moved by host.advance, and the outcome is read from the
 * views, from counts of dispatched events and from the commands that sent() lists. Every test
 * calls makeScreen first, since the helpers fetch their panel from the fixture's current screen by
 * its index.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bingo/events/PowerupEvent.h"
#include "bingo/models/room/powerup/PowerupMeterModel.h"
#include "bingo/view/pattern/PatternAnimation.h"
#include "bingo/view/room/gamescreen/ChatAndWinnersView.h"
#include "bingo/view/room/gamescreen/GameScreenFixture.h"
#include "bingo/view/room/gamescreen/RoomCollectionButtonsView.h"
#include "bingo/view/room/gamescreen/RoomInfoView.h"
#include "bingo/view/room/gamescreen/WinnerPictureAddress.h"
#include "bingo/view/room/gamescreen/powerup/PowerupMeter.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/render/FrameRenderer.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;

class GameScreenPanels : public GameScreenFixture {
protected:
    // Needs a screen from makeScreen and an index within its components. A component of another
    // type gives null, which is why the tests assert the result before they use it.
    template <typename T>
    std::shared_ptr<T> component(int id) {
        return std::dynamic_pointer_cast<T>(gameScreen->components()[static_cast<std::size_t>(id)]);
    }
    std::string text(const platform::display::DisplayObjectPtr& parent, const char* name) {
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(parent);
        auto field = container ? std::dynamic_pointer_cast<TextField>(container->getChildByName(name)) : nullptr;
        return field ? field->text() : "<none>";
    }
    // The first object of the name in the tree under the parent.
    static platform::display::DisplayObjectPtr named(const platform::display::DisplayObjectPtr& parent,
                                                     const std::string& name) {
        // A null parent and a leaf both fail this cast and end the search. The parent's own name
        // is not compared.
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(parent);
        if (!container) return nullptr;
        for (std::size_t i = 0; i < container->numChildren(); ++i) {
            auto child = container->getChildAt(i);
            // A child is compared before its own subtree is searched, so a match higher up in one
            // branch wins over a deeper one there.
            if (child->name() == name) return child;
            if (auto found = named(child, name)) return found;
        }
        return nullptr;
    }
    // Sends a message into the dispatcher as if it had come from the server. The parse result is
    // dereferenced at once, so the json has to be valid.
    void server(const char* type, const std::string& json) {
        dispatch(std::make_shared<core::BingoSFSEvent>(
            type, std::make_shared<core::EventDataVO>(*platform::Json::parse(json))));
    }
};

TEST_F(GameScreenPanels, RoomInfoCountsAndPulsesOnlyWhenFewBingosAreLeft) {
    makeScreen(1);
    auto info = component<RoomInfoView>(1);
    ASSERT_TRUE(info && info->panel());
    auto bingoMc = std::dynamic_pointer_cast<DisplayObjectContainer>(info->panel())->getChildByName("bingoMc");
    // sounds is the running total, not the sound of one step. The first 10 sounds, and the repeat
    // and the change of players alone do not. 20 and 16 are too many to sound, while 15 and 14
    // each add one. A count of -1 leaves the shown 16 as it is.
    struct Step {
        int players, bingos;
        std::size_t sounds;
        const char* bingoText;
    } steps[] = {{12, 10, 1, "10"}, {12, 10, 1, "10"}, {13, 10, 1, "10"}, {13, 20, 1, "20"},
                 {13, 15, 2, "15"}, {13, 14, 3, "14"}, {13, 16, 3, "16"}, {13, -1, 3, "16"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.players) + " " + std::to_string(step.bingos));
        info->updateInfo(step.players, step.bingos, locale);
        EXPECT_EQ(count("SoundPlayEvent.play"), step.sounds);
        EXPECT_EQ(text(bingoMc, "bingoTxt"), step.bingoText);
        // The figure is searched for inside the text, which may hold other words. It has to be
        // right for the -1 step too, so the players are updated even when the bingos are not.
        EXPECT_NE(text(info->panel(), "playersTxt").find(std::to_string(step.players)), std::string::npos);
    }
    host.advance(300);
    EXPECT_DOUBLE_EQ(bingoMc->scaleX(), 1) << "each pulse comes back to size";

    // The logo is 244 x 60 and comes out at half size, 122 x 30. Centring then puts it at x 42 +
    // 61 - 61 = 42 and y 8 - 3 + 30 - 15 = 20.
    auto logo = std::make_shared<platform::display::Shape>();
    logo->graphics().beginFill(0xFF0000);
    logo->graphics().drawRect(0, 0, 244, 60);
    logo->graphics().endFill();
    info->addRoomLogo(logo);
    EXPECT_DOUBLE_EQ(logo->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(logo->x(), 0 + 42 + 61 - 61) << "centred in the box";
    EXPECT_DOUBLE_EQ(logo->y(), 8 - 3 + 30 - 15);
}

TEST_F(GameScreenPanels, ChatShowsPlainTextNewestAtTheBottomAndKeepsABoundedList) {
    makeScreen(1);
    auto panel = component<ChatAndWinnersView>(2);
    ASSERT_TRUE(panel && panel->chat() && panel->winners());
    EXPECT_EQ(panel->mode(), ChatAndWinnersView::MODE_CHAT);
    // Lets the opening slide finish; the places below are those after it.
    host.advance(300);
    EXPECT_DOUBLE_EQ(panel->winners()->y(), -380) << "the winners slide out at the start";
    EXPECT_DOUBLE_EQ(panel->chat()->y(), 77);

    server(core::BingoSFSEvent::PUBLIC_MSG, R"({"sndr_info": {"fname": "Ann"}, "message": "hi"})");
    server(core::BingoSFSEvent::PUBLIC_MSG, R"({"sndr_info": {"fname": "Bo"}, "message": "<b>win</b> &amp;"})");
    // A reference to the live list, so it follows the messages sent further down.
    auto& entries = panel->chat()->entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name->text(), "Ann:");
    const std::string& first = entries[0].message->text();
    // "Ann" has three characters, which asks for at least six blanks; with the two letters of "hi"
    // that makes eight. The blanks push the message past the name, which is a text field of its
    // own.
    EXPECT_GE(first.size(), 8u);
    EXPECT_EQ(first.substr(0, 6), "      ") << "two blanks per character of the name at least";
    EXPECT_EQ(first.substr(first.find_first_not_of(' ')), "hi");
    EXPECT_GE(entries[0].message->textWidth(), entries[0].name->textWidth()) << "the message starts after the name";
    // first and second refer to text inside entries that the hundred messages below push out of
    // the list, so neither may be read after that loop.
    const std::string& second = entries[1].message->text();
    EXPECT_EQ(second.substr(second.find_first_not_of(' ')), "<b>win</b> &amp;")
        << "other players' text is never markup";
    EXPECT_GT(entries[1].display->y(), entries[0].display->y());

    // More messages than the list keeps. The oldest one left must be number 100 - MAX_MESSAGES,
    // which shows that entries are dropped from the front.
    for (int i = 0; i < 100; ++i)
        server(core::BingoSFSEvent::PUBLIC_MSG,
               R"({"sndr_info": {"fname": "Cy"}, "message": "line )" + std::to_string(i) + R"("})");
    ASSERT_EQ(entries.size(), ChatView::MAX_MESSAGES);
    // Strips the blanks that make room for the name. The text must hold at least one other
    // character, or substr throws.
    auto words = [](const std::string& text) { return text.substr(text.find_first_not_of(' ')); };
    EXPECT_EQ(words(entries.back().message->text()), "line 99");
    EXPECT_EQ(words(entries.front().message->text()), "line " + std::to_string(100 - ChatView::MAX_MESSAGES));
    // Entries are placed within the body and the body within the window, so both offsets are added
    // to find where the newest line ends.
    auto body = panel->chat()->body();
    const auto& newest = entries.back();
    EXPECT_NEAR(body->y() + newest.display->y() + newest.display->height(), panel->chat()->windowHeight(), 20)
        << "the newest line is at the window's bottom";

    // The input line's rules, and what a send puts on the wire.
    auto chat = panel->chat();
    // The prompt is ordinary text in the input, so the view has to tell it from a message. Enter
    // on the prompt clears the line, SEND on an empty line puts the prompt back, and neither sends
    // a command.
    chat->input()->setText(ChatView::DEFAULT_INPUT);
    chat->enterKey();
    EXPECT_EQ(chat->input()->text(), "");
    chat->sendClick();
    EXPECT_EQ(chat->input()->text(), ChatView::DEFAULT_INPUT);
    EXPECT_TRUE(sent(core::SFSProConstants::AENT_MESG_PUBL).empty());
    chat->inputFocus(true);
    EXPECT_EQ(chat->input()->text(), "");
    chat->input()->setText("good luck all");
    chat->enterKey();
    ASSERT_EQ(sent(core::SFSProConstants::AENT_MESG_PUBL).size(), 1u);
    EXPECT_EQ(sent(core::SFSProConstants::AENT_MESG_PUBL)[0].get("msg").toString(), "good luck all");
    // The sent message left the line empty, and losing focus on an empty line brings the prompt
    // back.
    chat->inputFocus(false);
    EXPECT_EQ(chat->input()->text(), ChatView::DEFAULT_INPUT);
}

TEST_F(GameScreenPanels, ChatTitleShrinksALongRoomNameIntoItsBox) {
    makeScreen(1);
    auto panel = component<ChatAndWinnersView>(2);
    ASSERT_TRUE(panel && panel->chat());
    auto title = std::dynamic_pointer_cast<TextField>(named(panel->chat(), "roomTxt"));
    ASSERT_TRUE(title);
    panel->chat()->setTitle("Chat - Bingo");
    // The size of a title that fits is the yardstick for the long names. If the format gave no
    // size this would be 0 and the comparison in the loop would fail.
    const double size = title->getTextFormat().size.value_or(0);
    EXPECT_LE(title->textWidth(), title->width() - 4) << "a short name keeps the art's size";
    // Each title must fit with 4 pixels of the field's width to spare, and do so by a smaller size
    // than the short one has.
    for (const char* name : {"Chat - Stocking Stuffers", "Chat - Merry Christmas", "Chat - Destination Bingo"}) {
        panel->chat()->setTitle(name);
        EXPECT_LE(title->textWidth(), title->width() - 4) << name;
        EXPECT_LT(title->getTextFormat().size.value_or(0), size) << name;
    }
}

// The chat line pressed, typed and sent through the stage, as the window hands it the pointer,
// keys and text: the line shows what is typed and SEND puts it on the wire.
TEST_F(GameScreenPanels, ChatLineTakesTypingAndSendsFromTheStage) {
    makeScreen(1);
    auto panel = component<ChatAndWinnersView>(2);
    ASSERT_TRUE(panel && panel->chat());
    // The panels must have finished sliding, because the presses below are aimed at places on the
    // stage.
    host.advance(300);
    auto input = panel->chat()->input();
    auto send = named(panel->chat(), "sendBtn");
    ASSERT_TRUE(input && send);
    // Presses and releases at the middle of the target in stage coordinates. The stage decides
    // what lies there, so anything covering the target makes the test fail.
    auto press = [&](const platform::display::DisplayObjectPtr& target) {
        const auto box = target->getBounds(stage.get());
        stage->handleMouseDown(box.x + box.width / 2, box.y + box.height / 2);
        stage->handleMouseUp(box.x + box.width / 2, box.y + box.height / 2);
    };
    // Renders the whole stage and gives the pixels inside the input's box, so two results can be
    // compared to see whether the drawn line changed.
    auto drawnLine = [&] {
        platform::render::FrameRenderer renderer(1024, 768);
        renderer.renderFrame(*stage, nullptr, true);
        const auto box = input->getBounds(stage.get());
        std::vector<std::uint32_t> pixels;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x)
                pixels.push_back(renderer.frame()->getPixel(x, y));
        return pixels;
    };
    // Taken before the press, while the prompt is still shown.
    const auto prompt = drawnLine();

    press(input);
    ASSERT_EQ(platform::display::KeyboardFocus::current(), input.get()) << "the press reaches the chat line";
    EXPECT_EQ(input->text(), "") << "the prompt makes way";
    // typeText and keyDown name no target: they go to whatever holds the keyboard focus, here the
    // input that was just pressed.
    platform::display::KeyboardFocus::typeText("good luck");
    EXPECT_EQ(input->text(), "good luck");
    EXPECT_NE(drawnLine(), prompt) << "the typed text is drawn";
    platform::display::KeyboardFocus::keyDown(platform::display::KeyboardEvent::ENTER);
    ASSERT_EQ(sent(core::SFSProConstants::AENT_MESG_PUBL).size(), 1u);
    EXPECT_EQ(sent(core::SFSProConstants::AENT_MESG_PUBL)[0].get("msg").toString(), "good luck");
    EXPECT_EQ(input->text(), "") << "ready for the next line";

    // Nothing presses the line again, so this works because Enter left the focus on it.
    platform::display::KeyboardFocus::typeText("see you");
    press(send);
    ASSERT_EQ(sent(core::SFSProConstants::AENT_MESG_PUBL).size(), 2u) << "SEND sends";
    EXPECT_EQ(sent(core::SFSProConstants::AENT_MESG_PUBL)[1].get("msg").toString(), "see you");
    EXPECT_EQ(input->text(), ChatView::DEFAULT_INPUT) << "the prompt is back after SEND";
    // With the prompt back in the line, a second press must leave the count of commands at two.
    press(send);
    EXPECT_EQ(sent(core::SFSProConstants::AENT_MESG_PUBL).size(), 2u) << "the prompt itself is never sent";
}

TEST_F(GameScreenPanels, WinnersKeepTheNewestSixInViewAndPicturesComeOnlyFromAllowedPlaces) {
    makeScreen(1);
    auto panel = component<ChatAndWinnersView>(2);
    auto toggle = std::dynamic_pointer_cast<MovieClip>(panel->toggleButton());
    ASSERT_TRUE(toggle);
    // The click is dispatched straight to the button, and the mode is read without moving the
    // clock: it changes at once, whatever slide follows.
    toggle->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    EXPECT_EQ(panel->mode(), ChatAndWinnersView::MODE_WINNERS_LIST);
    EXPECT_EQ(toggle->currentFrame(), 2);
    auto winners = panel->winners();
    for (int rank = 0; rank < 7; ++rank)
        server(core::BingoSFSEvent::GAME_WINNER, R"({"usr_name": "P)" + std::to_string(rank) +
                                                     R"(", "usr_pic": "", "net_usr_id": "", "game_rank": )" +
                                                     std::to_string(rank) + "}");
    ASSERT_EQ(winners->rows().size(), 7u);
    // The list is moved up by one row of 61 from its place at 42, which takes the first winner out
    // of view and leaves the six newest.
    EXPECT_DOUBLE_EQ(winners->list()->y(), 42 - 61) << "winners 2 to 7 in view";
    // Rows are in the order of arrival, so here the row's index equals the rank that was sent.
    // Rank 0 shows frame 1 and rank 6 shows frame 4.
    auto badge = [&](std::size_t row) {
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(winners->rows()[row]->display());
        return std::dynamic_pointer_cast<MovieClip>(art->getChildByName("badgeMc"))->currentFrame();
    };
    EXPECT_EQ(badge(0), 1);
    EXPECT_EQ(badge(6), 4) << "ranks past the last badge share it";
    // These messages carry no picture and no user id, and are still listed. 7 + 80 = 87 winners
    // are more than the list keeps.
    for (int i = 0; i < 80; ++i)
        server(core::BingoSFSEvent::GAME_WINNER, R"({"usr_name": "Q", "game_rank": 1})");
    EXPECT_EQ(winners->rows().size(), WinnersListView::MAX_ROWS);

    // An empty loaded stands for an address that vet turns down by giving no value.
    struct Case {
        const char* address;
        const char* loaded;
    } cases[] = {
        {"https://pics.example/u/5.jpg", "https://pics.example/u/5.jpg"},
        {"http://PICS.example:8080/a.png", "http://PICS.example:8080/a.png"},
        {"https://evil.example/a.png", ""},
        {"https://user@pics.example/a.png", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"http://any.host/bots/123.png", "http://res.local/bots/123.png"},
        {"bots/7.png", "http://res.local/bots/7.png"},
        {"bots/../../secret.png", ""},
        {"bots/12a.png", ""},
        {"bots/.png", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WinnerPictureAddress::vet(c.address, {"pics.example"}, "http://res.local/bots/").value_or(""),
                  c.loaded)
            << c.address;
    }
}

// The fill's mask shows frame ceil(100 x fill) of its hundred, never below the first.
TEST_F(GameScreenPanels, TheMeterMaskShowsTheFillRoundedUp) {
    makeScreen(1);
    auto meter = component<PowerupMeter>(4);
    ASSERT_TRUE(meter && meter->display());
    struct Case {
        double fill;
        unsigned frame;
    };
    for (const Case& c :
         {Case{0, 1}, Case{0.001, 1}, Case{0.011, 2}, Case{1.0 / 3, 34}, Case{0.5, 50}, Case{2.0 / 3, 67},
          Case{0.999, 100}, Case{1, 100}, Case{1.5, 100}, Case{-0.2, 1}, Case{std::nan(""), 1}}) {
        // 0.011 is 1.1 hundredths and shows frame 2; a third is 33.3 and shows 34. An empty or
        // negative fill would give a frame below 1 and is raised to it, 1.5 is held at 100, and a
        // fill that is not a number shows frame 1.
        meter->setMaskValue(c.fill);
        EXPECT_EQ(meter->maskFrame(), c.frame) << c.fill;
    }
}

TEST_F(GameScreenPanels, TheMeterFillsLightsUpAndTurnsATapIntoTheBoostersUse) {
    makeScreen(1);
    auto meter = component<PowerupMeter>(4);
    ASSERT_TRUE(meter && meter->display());
    auto key = ViewKeys::view();
    // Set before the tap, since the drain that follows a tap takes its length from it.
    meter->setCoolDownTime(5);
    // A finger on the meter: it only reaches the tap area while the meter takes input.
    auto tap = [&] {
        auto box = meter->powerHitArea()->getBounds(stage.get());
        stage->handleMouseDown(box.x + box.width / 2, box.y + box.height / 2);
        stage->handleMouseUp(box.x + box.width / 2, box.y + box.height / 2);
    };
    // The last argument depends on the state: under STATE_PROGRESS it is the fill, under
    // STATE_ACTIVE an id.
    meter->setState(key, PowerupMeterModel::STATE_PROGRESS, 1.0 / 3);
    host.advance(300);
    EXPECT_NEAR(meter->maskValue(), 1.0 / 3, 1e-9);
    EXPECT_EQ(meter->label(), locale->msg("67"));
    tap();
    EXPECT_EQ(count("PowerupEvent.collectClick"), 0u) << "a filling meter takes no tap";

    // Id 3 is a booster ready for use: the fill runs up to 1, the label changes and the meter
    // starts to take input.
    meter->setState(key, PowerupMeterModel::STATE_ACTIVE, 3);
    host.advance(600);
    EXPECT_DOUBLE_EQ(meter->maskValue(), 1);
    EXPECT_EQ(meter->label(), locale->msg("71"));
    EXPECT_EQ(count("SoundPlayEvent.play"), 1u) << "the ready sound";
    EXPECT_TRUE(meter->mouseChildren());
    tap();
    EXPECT_EQ(count("PowerupEvent.collectClick"), 1u);
    // The label goes back at the tap itself, before any time passes, and the second tap finds the
    // meter closed already.
    EXPECT_EQ(meter->label(), locale->msg("67"));
    tap();
    EXPECT_EQ(count("PowerupEvent.collectClick"), 1u) << "one tap collects";
    // The icon shrinks for 0.1 s, then the fill drains over 1.15 x the 5 s cool-down.
    host.advance(100 + 5000 + 150);
    EXPECT_GT(meter->maskValue(), 0) << "still draining when the cool-down itself is over";
    EXPECT_LT(meter->maskValue(), 1);
    // Adds 500 ms and reaches 5750, so 100 ms of the drain are left.
    host.advance(5650 - 5000 - 150);
    EXPECT_GT(meter->maskValue(), 0) << "still draining a tenth of a second before 1.15 x the cool-down";
    // Adds 160 ms and reaches 5910, which is 60 past the end.
    host.advance(5750 - 5650 + 60);
    EXPECT_DOUBLE_EQ(meter->maskValue(), 0) << "empty once 1.15 x the cool-down has passed";

    // Id -1 is the buy state. A tap here asks for the store and does not close the meter, so a
    // second tap counts as well and no booster is collected.
    meter->setState(key, PowerupMeterModel::STATE_ACTIVE, -1);
    host.advance(300);
    EXPECT_EQ(meter->label(), locale->msg("190"));
    tap();
    tap();
    EXPECT_EQ(count("PlayerEvent.showNotEnoughFunds"), 2u) << "the buy state opens the store every time";
    EXPECT_EQ(last("PlayerEvent.showNotEnoughFunds").get("type").toInt(), 2);
    EXPECT_EQ(count("PowerupEvent.collectClick"), 1u);

    // The meter is still in the buy state, so its label must outlast both of these calls.
    const std::string label = meter->label();
    for (double id : {0.0, -2.0})
        meter->setState(key, PowerupMeterModel::STATE_ACTIVE, id);
    EXPECT_EQ(meter->label(), label) << "ids 0 and below -1 change nothing";
}

TEST_F(GameScreenPanels, InRoundButtonsFollowTheRoomsPopupsAndCollection) {
    makeScreen(1);
    auto buttons = component<RoomCollectionButtonsView>(5);
    ASSERT_TRUE(buttons && buttons->collectionBtn() && buttons->patternBtn() && buttons->howToPlayBtn());
    EXPECT_TRUE(buttons->patternBtn()->visible()) << "the classic room has no how-to-play popup";
    EXPECT_FALSE(buttons->howToPlayBtn()->visible());
    EXPECT_FALSE(buttons->collectionBtn()->mouseEnabled()) << "no \"show_coll_popup\": grey and inert";
    // Goes round the stage's hit test and straight to the button's listeners. That is why the
    // collection button answers below although its mouseEnabled is false.
    auto click = [](const platform::display::DisplayObjectPtr& button) {
        button->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    };
    auto collection = buttons->collectionBtn();
    click(collection);
    ASSERT_EQ(count("BingoUIEvent.showPopupCollection"), 1u);
    // The popup's value object has to name the room, so that the collection opened is the one of
    // this room.
    EXPECT_EQ(std::dynamic_pointer_cast<PopupVOCollection>(vos.back())->roomSfsId().value_or(""), "room_1_card4");
    auto patterns = std::dynamic_pointer_cast<PatternAnimation>(buttons->patternBtn());
    ASSERT_TRUE(patterns) << "the pattern button shows the room's patterns in turn";
    ASSERT_GT(patterns->drawingCount(), 1u);
    // The pattern shown at this moment need not be the first, so the check is relative: 500 ms
    // move it one on, and the remainder takes the last back to 0.
    const int shown = patterns->shownIndex();
    host.advance(500);
    EXPECT_EQ(patterns->shownIndex(), (shown + 1) % static_cast<int>(patterns->drawingCount()));
    // Other popups may have been created before, so the click is measured against the count at
    // this point.
    const auto popups = count("PopupCreateEvent.create");
    click(patterns);
    EXPECT_EQ(count("PopupCreateEvent.create"), popups + 1) << "the patterns popup";
    // The local pointer keeps the button alive past the clean-up, so a click can still be
    // dispatched to it and must find no listener that passes it on.
    buttons->cleanUp();
    click(collection);
    EXPECT_EQ(count("BingoUIEvent.showPopupCollection"), 1u) << "after clean-up no click reaches the context";
}

}  // namespace
}  // namespace bingo::testing
