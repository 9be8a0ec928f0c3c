/*
 * Keeps one process-wide focus and a list of the text fields that accept typing, both as weak
 * pointers, so neither keeps an object alive. Edits look the field up through focusedInput(), so a
 * focused object that is not on the list gets key events but no text changes. Text is handled as
 * UTF-8, with limits and cuts counted in characters rather than bytes.
 */
#include "platform/display/KeyboardFocus.h"

#include <algorithm>
#include <vector>

#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/TextField.h"

namespace platform::display {

namespace {

std::weak_ptr<DisplayObject>& focus() {
    static std::weak_ptr<DisplayObject> object;
    return object;
}

std::vector<std::weak_ptr<TextField>>& inputs() {
    static std::vector<std::weak_ptr<TextField>> fields;
    return fields;
}

// UTF-8 continuation bytes have the form 10xxxxxx. In 0xC3 0xA9 the second byte matches and the
// first does not, so characters() counts one character.
bool continues(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !continues(c); }));
}

std::shared_ptr<TextField> focusedInput() {
    auto field = std::dynamic_pointer_cast<TextField>(focus().lock());
    return field && KeyboardFocus::isInput(field.get()) ? field : nullptr;
}

}  // namespace

DisplayObject* KeyboardFocus::current() {
    return focus().lock().get();
}

// The focus moves before either event goes out, so a FOCUS_OUT listener already sees the new
// object in current(). Null clears the focus, and setting the same object again sends nothing.
void KeyboardFocus::set(const std::shared_ptr<DisplayObject>& object) {
    auto old = focus().lock();
    if (old == object) return;
    focus() = object;
    if (old) old->dispatchEvent(std::make_shared<events::Event>(FocusEvent::FOCUS_OUT));
    if (object) object->dispatchEvent(std::make_shared<events::Event>(FocusEvent::FOCUS_IN));
}

void KeyboardFocus::pressed(DisplayObject* target) {
    auto* field = dynamic_cast<TextField*>(target);
    set(field && isInput(field) ? field->shared_from_this() : nullptr);
}

void KeyboardFocus::typeText(const std::string& text) {
    auto field = focusedInput();
    if (!field) return;
    // With no limit, room is a count the loop cannot reach before the text runs out. With maxChars
    // 5 and four characters present, one more character fits and the rest is dropped.
    const std::size_t room =
        field->maxChars() > 0 ? static_cast<std::size_t>(field->maxChars()) : text.size() + characters(field->text());
    std::size_t have = characters(field->text());
    std::string added;
    for (std::size_t i = 0; i < text.size() && have < room; ++have) {
        std::size_t end = i + 1;
        // Takes in the whole character, so the limit cannot split one in the middle.
        while (end < text.size() && continues(text[end]))
            ++end;
        added.append(text, i, end - i);
        i = end;
    }
    if (added.empty()) return;
    field->setText(field->text() + added);
    field->dispatchEvent(std::make_shared<events::Event>(FocusEvent::CHANGE));
}

void KeyboardFocus::keyDown(int keyCode) {
    // This strong reference keeps the object alive through a CHANGE listener, and KEY_DOWN still
    // goes to it if that listener moves the focus.
    auto target = focus().lock();
    if (!target) return;
    auto field = focusedInput();
    if (field && keyCode == KeyboardEvent::BACKSPACE && !field->text().empty()) {
        std::string text = field->text();
        std::size_t cut = text.size() - 1;
        // Steps back to the character's first byte: for the bytes 61 C3 A9, cut goes from 2 to 1
        // and leaves 61.
        while (cut > 0 && continues(text[cut]))
            --cut;
        field->setText(text.substr(0, cut));
        field->dispatchEvent(std::make_shared<events::Event>(FocusEvent::CHANGE));
    }
    target->dispatchEvent(std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, keyCode));
}

void KeyboardFocus::makeInput(const std::shared_ptr<TextField>& field, bool input) {
    auto& fields = inputs();
    // Drops dead entries along with the field's own, so marking a field twice lists it once and
    // passing false takes it off.
    fields.erase(std::remove_if(fields.begin(), fields.end(),
                                [&](const std::weak_ptr<TextField>& f) { return f.expired() || f.lock() == field; }),
                 fields.end());
    if (input && field) fields.push_back(field);
}

bool KeyboardFocus::isInput(const TextField* field) {
    if (!field) return false;
    const auto& fields = inputs();
    return std::any_of(fields.begin(), fields.end(),
                       [field](const std::weak_ptr<TextField>& f) { return f.lock().get() == field; });
}

}  // namespace platform::display
