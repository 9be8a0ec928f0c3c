// Typing into the stage: a press gives an input field the keyboard focus, typed text and
// backspace edit it with a change notice each, keys go to the focused object, and a press
// elsewhere takes the focus away again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace {

using namespace platform::display;

// Keeps one input field on a stage and records what it hears: heard takes each notice with the
// text at that moment, keys the code of each key pressed.
class KeyboardFocusTest : public ::testing::Test {
protected:
    // The focus is static state that outlasts a test, so it is cleared here and again before the
    // field is set up.
    void TearDown() override { KeyboardFocus::set(nullptr); }
    void SetUp() override {
        stage = std::make_shared<Stage>(400, 300);
        field = std::make_shared<TextField>();
        KeyboardFocus::set(nullptr);
        KeyboardFocus::makeInput(field);
        // The field covers x from 50 to 250 and y from 50 to 90, so a press at 60, 60 hits it and
        // one at 350, 250 lands on bare stage.
        field->setWidth(200);
        field->setHeight(40);
        field->setX(50);
        field->setY(50);
        stage->addChild(field);
        for (const char* type : {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT, FocusEvent::CHANGE}) {
            field->addEventListener(
                type, [this](platform::events::Event& e) { heard.push_back(e.type() + ":" + field->text()); });
        }
        field->addEventListener(KeyboardEvent::KEY_DOWN, [this](platform::events::Event& e) {
            keys.push_back(static_cast<KeyboardEvent&>(e).keyCode());
        });
    }
    void press(double x, double y) {
        stage->handleMouseDown(x, y);
        stage->handleMouseUp(x, y);
    }

    std::shared_ptr<Stage> stage;
    std::shared_ptr<TextField> field;
    std::vector<std::string> heard;
    std::vector<int> keys;
};

TEST_F(KeyboardFocusTest, APressOnTheFieldTakesTypingUntilAPressElsewhere) {
    KeyboardFocus::typeText("lost");
    EXPECT_EQ(field->text(), "") << "nothing has the focus yet";
    press(60, 60);
    ASSERT_EQ(KeyboardFocus::current(), field.get());
    KeyboardFocus::typeText("Hi ");
    KeyboardFocus::typeText("th\xC3\xA9");  // an accented letter, two bytes
    KeyboardFocus::keyDown(KeyboardEvent::BACKSPACE);
    EXPECT_EQ(field->text(), "Hi th") << "backspace takes the whole last character";
    KeyboardFocus::keyDown(KeyboardEvent::ENTER);
    // Backspace both edits the text and reaches the listener, while enter reaches the listener and
    // leaves the text alone.
    EXPECT_EQ(keys, (std::vector<int>{KeyboardEvent::BACKSPACE, KeyboardEvent::ENTER}));
    press(350, 250);
    EXPECT_EQ(KeyboardFocus::current(), nullptr);
    KeyboardFocus::typeText("x");
    KeyboardFocus::keyDown(KeyboardEvent::ENTER);
    EXPECT_EQ(field->text(), "Hi th");
    EXPECT_EQ(keys.size(), 2u) << "keys go to the focused object only";
    // The text after each colon is read inside the listener, so a change notice has to come after
    // the edit. Neither "lost" nor "x" leaves an entry, as both were typed without focus, and
    // enter adds no change.
    EXPECT_EQ(heard, (std::vector<std::string>{"focusIn:", "change:Hi ", "change:Hi th\xC3\xA9", "change:Hi th",
                                               "focusOut:Hi th"}));
}

TEST_F(KeyboardFocusTest, TypingEditsOnlyInputFieldsAndKeepsToMaxChars) {
    // One typing attempt: the field's settings and text before, what is typed, the text expected
    // after, and whether a notice is due. A maxChars of 0 sets no limit; with 4, "ab" has room for
    // two more, so "cdef" is cut to "cd".
    struct Case {
        bool input;
        int maxChars;
        std::string start;
        std::string typed;
        std::string after;
        bool changed;
    };
    const Case cases[] = {
        {true, 0, "ab", "cd", "abcd", true},
        {true, 4, "ab", "cdef", "abcd", true},
        {true, 3, "ab", "\xC3\xA9\xC3\xA9", "ab\xC3\xA9", true},  // counted in characters
        {true, 2, "ab", "c", "ab", false},                        // full: no change notice
        {false, 0, "ab", "c", "ab", false},                       // not an input field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Dropping the focus makes the next press a fresh one, whatever the previous case left
        // behind.
        KeyboardFocus::set(nullptr);
        KeyboardFocus::makeInput(field);
        press(60, 60);
        // Set after the press, because a field that is not an input field would not gain the focus
        // by it.
        KeyboardFocus::makeInput(field, c.input);
        field->setMaxChars(c.maxChars);
        field->setText(c.start);
        // The press has already recorded a focus notice, so the list is emptied to leave just what
        // typing causes.
        heard.clear();
        KeyboardFocus::typeText(c.typed);
        EXPECT_EQ(field->text(), c.after);
        EXPECT_EQ(!heard.empty(), c.changed);
    }
}

TEST_F(KeyboardFocusTest, APressOnADynamicFieldDoesNotTakeTheFocus) {
    // Undoes the input setting made in SetUp.
    KeyboardFocus::makeInput(field, false);
    press(60, 60);
    EXPECT_EQ(KeyboardFocus::current(), nullptr);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
