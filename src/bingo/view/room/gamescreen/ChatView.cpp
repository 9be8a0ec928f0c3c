/*
 * Fills the chat's clip with a masked column of messages and runs its input line. init looks its
 * parts up in the clip, so takeClip has to come first. addMsg then builds an entry, drops the
 * oldest ones over the limit and has layoutEntries stack the rest again and scroll the column.
 * Typed text takes another path: the Enter key and the send button both go through send, which
 * raises SEND_MSG with the text and adds nothing to the column itself.
 */
#include "bingo/view/room/gamescreen/ChatView.h"

#include <cmath>

#include "bingo/core/BingoConstants.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/GameEnvironment.h"
#include "core/events/GameEvent.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::ChatView, "com.torvik.bingo.view.room.gamescreen::ChatView")

namespace bingo {

using namespace platform::display;

namespace {

// The fallback font serves three cases: no environment, no value under the key, and an empty
// value.
std::string chatFont() {
    auto env = core::GameEnvironment::current();
    const auto font = env ? env->getString(BingoConstants::FONT_CHAT) : platform::Value();
    return font.isNullish() || font.toString().empty() ? std::string("DejaVu Sans") : font.toString();
}

}  // namespace

void ChatView::init(const std::shared_ptr<core::AssetsClassPool>&) {
    if (auto smiley = part("smileyBtn")) smiley->setVisible(false);
    _windowHeight = UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 14, 325);
    _bodyY = UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 12, 0);
    // The column is made before the holder is looked up, so addMsg and layoutEntries can work even
    // when the art has no bodyMc.
    _body = std::make_shared<core::FlashSprite>();
    _body->setX(UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 11, 0));
    _body->setY(_bodyY);
    _body->setEnabled(false);
    if (auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(part("bodyMc"))) {
        holder->addChild(_body);
        auto window = std::make_shared<Shape>();
        window->graphics().beginFill(0);
        window->graphics().drawRect(_body->x(), _bodyY, UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 13, 145),
                                    _windowHeight);
        window->graphics().endFill();
        holder->addChild(window);
        // The mask is a sibling of the column, not its child: it stays put while layoutEntries
        // moves the column behind it.
        _body->setMask(window);
    }
    if (auto button = part("sendBtn"))
        _sendListener = button->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) { sendClick(); });
    if (auto field = input()) {
        // The chat line takes typing in the window; Enter sends it.
        platform::display::KeyboardFocus::makeInput(field);
        field->setText(DEFAULT_INPUT);
        _inputListeners.push_back(field->addEventListener(platform::display::FocusEvent::FOCUS_IN,
                                                          [this](platform::events::Event&) { inputFocus(true); }));
        _inputListeners.push_back(field->addEventListener(platform::display::FocusEvent::FOCUS_OUT,
                                                          [this](platform::events::Event&) { inputFocus(false); }));
        _inputListeners.push_back(
            field->addEventListener(platform::display::KeyboardEvent::KEY_DOWN, [this](platform::events::Event& e) {
                if (static_cast<platform::display::KeyboardEvent&>(e).keyCode() ==
                    platform::display::KeyboardEvent::ENTER)
                    enterKey();
            }));
    }
}

std::shared_ptr<TextField> ChatView::input() const {
    return std::dynamic_pointer_cast<TextField>(part("inputTxt"));
}

void ChatView::setTitle(const std::string& text) {
    auto field = std::dynamic_pointer_cast<TextField>(part("roomTxt"));
    if (!field) return;
    field->setText(text);
    // A long room name shrinks to the title's box instead of running out at both its ends.
    TextFormat format = field->getTextFormat();
    constexpr double GUTTERS = 4, SMALLEST = 8;
    // Shrinks one unit at a time and measures again after each step. In a title box 100 wide the
    // text has to come down to 96; at size 8 the loop gives up, and a format without a size is
    // left alone.
    while (format.size && *format.size > SMALLEST && field->textWidth() > field->width() - GUTTERS) {
        format.size = *format.size - 1;
        field->setTextFormat(format);
    }
}

void ChatView::addMsg(core::nsViewSetter, const std::string& name, const std::string& message) {
    if (!_body) return;
    const double s = std::floor(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    const double width = UILayout::valueAt(UILayoutKeys::GAME_CHAT_MSG, 2, 150);
    auto makeField = [&](const std::string& text, std::uint32_t colour) {
        auto field = std::make_shared<TextField>();
        TextFormat format(chatFont(), 13 * s, colour, false);
        format.align = TextFormatAlign::Left;
        field->setDefaultTextFormat(format);
        field->setMultiline(true);
        field->setWordWrap(true);
        field->setSelectable(false);
        field->setWidth(width);
        field->setAutoSize(TextFieldAutoSize::Left);
        // Other players' text: never read as markup.
        field->setText(text);
        return field;
    };
    // Two blanks per character of the name, a multi-byte character counting once, and more
    // where the font's blanks are narrower than the name and its colon: the message's first
    // line starts after the name.
    std::string blanks;
    // Skips UTF-8 continuation bytes, whose top two bits are 10. "José" is five bytes but four
    // characters, so it yields eight blanks.
    for (const char c : name)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) blanks += "  ";
    auto nameWidth = makeField(name + ": ", NAME_COLOR)->textWidth();
    // Adds one blank per round until the blanks are as wide as the name. The limit of 400 ends the
    // loop should the measured width never catch up.
    for (auto probe = makeField(blanks, MESSAGE_COLOR); probe->textWidth() < nameWidth && blanks.size() < 400;
         probe->setText(blanks))
        blanks += " ";
    Entry entry;
    entry.display = std::make_shared<core::FlashSprite>();
    entry.name = makeField(name + ":", NAME_COLOR);
    // Both fields stay at the entry's origin with the same width, so the message lies over the
    // name. Only its first line is pushed aside by the blanks; wrapped lines start at the left
    // edge below the name.
    entry.message = makeField(blanks + message, MESSAGE_COLOR);
    entry.display->addChild(entry.name);
    entry.display->addChild(entry.message);
    entry.display->setEnabled(false);
    _body->addChild(entry.display);
    _entries.push_back(entry);
    // Trimming comes before the layout, so that the remaining entries close up from the top.
    while (_entries.size() > MAX_MESSAGES) {
        _entries.front().display->cleanUp();
        _entries.erase(_entries.begin());
    }
    layoutEntries();
}

// Stacks the entries from scratch, each as tall as the taller of its two fields. At scale 1, three
// entries 20 high land at 5, 30 and 55, and the content measures 80 - 5 - 5 = 70.
void ChatView::layoutEntries() {
    const double s = std::floor(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    double y = 5 * s;
    const double top = y;
    for (auto& entry : _entries) {
        entry.display->setY(y);
        y += std::max(entry.name->height(), entry.message->height()) + 5 * s;
    }
    const double content = y - 5 * s - top;
    // Content of 400 in a window of 325 moves the column up by 75, bringing the newest entries
    // into view. Content that fits, or an empty list, puts it back at its resting place.
    _body->setY(content > _windowHeight ? _bodyY - (content - _windowHeight) : _bodyY);
}

// The default text is real text in the field, so it is recognised by comparison. A half-typed
// message matches neither branch and survives a change of focus.
void ChatView::inputFocus(bool focused) {
    auto field = input();
    if (!field) return;
    if (focused && field->text() == DEFAULT_INPUT)
        field->setText("");
    else if (!focused && field->text().empty())
        field->setText(DEFAULT_INPUT);
}

void ChatView::enterKey() {
    // Sending comes first because send reads the field. The field is then left empty rather than
    // given the default text, since typing goes on and no new focus event would clear it.
    send();
    if (auto field = input()) field->setText("");
}

void ChatView::sendClick() {
    send();
    if (auto field = input()) field->setText(DEFAULT_INPUT);
}

void ChatView::send() {
    auto field = input();
    // The default text must be filtered here, as a click on the send button can find it in the
    // field. Text of blanks alone does get sent.
    if (!field || field->text().empty() || field->text() == DEFAULT_INPUT) return;
    dispatchEvent(std::make_shared<core::GameEvent>(SEND_MSG, platform::Value(field->text())));
}

void ChatView::cleanUp() {
    // The listeners capture this view, so they are removed while the parts can still be looked up,
    // before the base class cleans up.
    if (auto button = part("sendBtn"); button && _sendListener) button->removeEventListener(_sendListener);
    _sendListener = 0;
    if (auto field = input())
        for (auto id : _inputListeners)
            field->removeEventListener(id);
    _inputListeners.clear();
    _entries.clear();
    ChatWinnersTogglableView::cleanUp();
}

}  // namespace bingo
