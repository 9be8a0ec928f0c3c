/*
 * Sets fonts on text fields and writes labels into buttons. A button keeps a separate display tree
 * for each state, so setBtnText goes through executeOnBtnStates and lets topChildText find the
 * field in each tree. Absent states and absent fields are logged, and the work goes on with the
 * states that remain.
 */
#include "core/utils/ButtonTexts.h"

#include <utility>

#include "core/GameEnvironment.h"
#include "core/utils/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

namespace core::ButtonTexts {

using platform::Value;

platform::display::TextField& setFont(platform::display::TextField& field, const std::string& fontKey, bool, bool bold,
                                      const platform::display::TextFormat* format) {
    auto env = GameEnvironment::current();
    std::string key = fontKey.empty() ? "FONT_DEFAULT" : fontKey;
    Value font = env ? env->getString(key) : Value(nullptr);
    // Without a given format the field's default one is the base, so only bold and, if found, the
    // font differ from it.
    platform::display::TextFormat applied = format ? *format : field.defaultTextFormat();
    applied.bold = bold;
    // When the environment is absent or has no text under the key, the base format keeps its own
    // font.
    if (font.isString()) applied.font = font.stringValue();
    field.setTextFormat(applied);
    field.setEmbedFonts(false);
    field.setMouseEnabled(false);
    return field;
}

namespace {

std::shared_ptr<platform::display::DisplayObjectContainer> asContainer(const platform::display::DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(o);
}

std::shared_ptr<platform::display::TextField> topChildText(const platform::display::DisplayObjectPtr& state,
                                                           int buttonFormat, int layer) {
    auto container = asContainer(state);
    if (!container || container->numChildren() == 0) return nullptr;
    auto count = static_cast<int>(container->numChildren());
    if (buttonFormat == 0) {
        // Children are counted down from the top: with 3 children, layer 0 gives index 2 and layer
        // 1 gives index 1. A layer of 3 would give -1, hence the check before the cast to an
        // unsigned index.
        int index = count - 1 - layer;
        if (index < 0) return nullptr;
        return std::dynamic_pointer_cast<platform::display::TextField>(
            container->getChildAt(static_cast<std::size_t>(index)));
    }
    // Format 1 ignores layer and goes down one level, through the last child to that child's own
    // last child. A last child that is no container, or an empty one, gives null.
    auto inner = asContainer(container->getChildAt(static_cast<std::size_t>(count - 1)));
    if (!inner || inner->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<platform::display::TextField>(inner->getChildAt(inner->numChildren() - 1));
}

}  // namespace

platform::display::SimpleButton& setBtnText(platform::display::SimpleButton& button, const std::string& text,
                                            const std::string&, int buttonFormat, bool, bool, int layer) {
    if (buttonFormat != 0 && buttonFormat != 1) {
        Log::logError("Utilities.setBtnText - unhandled buttonFormat - " + std::to_string(buttonFormat));
        return button;
    }
    // One flag serves the whole button, so several states without a field still make a single
    // report.
    bool missing = false;
    executeOnBtnStates(button, [&](const platform::display::DisplayObjectPtr& state, const std::string&) {
        if (auto field = topChildText(state, buttonFormat, layer)) {
            field->setText(text);
        } else {
            missing = true;
        }
    });
    if (missing) Log::logError("Utilities.setBtnText", Value("a button state has no text field there"));
    return button;
}

void executeOnBtnStates(platform::display::SimpleButton& button, const StateFunction& fn, bool passStateNames) {
    const std::pair<const platform::display::DisplayObjectPtr*, const char*> states[] = {
        {&button.upState(), "up"}, {&button.overState(), "over"}, {&button.downState(), "down"}};
    for (const auto& [state, name] : states) {
        // A null state is skipped here, so fn can use the state it gets without checking it.
        if (!*state) {
            Log::logError("Utilities.executeOnBtnStates", Value(std::string("the button has no ") + name + " state"));
            continue;
        }
        fn(*state, passStateNames ? name : "");
    }
}

}  // namespace core::ButtonTexts
