#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
class SimpleButton;
class TextField;
struct TextFormat;
}  // namespace platform::display

namespace core::ButtonTexts {

// Sets the font named by the environment under fontKey ("FONT_DEFAULT" when empty) and bold
// on the field's text; device fonts are always used.
platform::display::TextField& setFont(platform::display::TextField& field, const std::string& fontKey = "",
                                      bool useEmbeddedFont = true, bool bold = false,
                                      const platform::display::TextFormat* format = nullptr);
// Writes text into the text field of the button's up, over and down states: format 0 takes
// the child "layer" places below the top, format 1 the top child of the top child.
platform::display::SimpleButton& setBtnText(platform::display::SimpleButton& button, const std::string& text,
                                            const std::string& font = "", int buttonFormat = 0,
                                            bool useEmbeddedFont = true, bool bold = false, int layer = 1);
using StateFunction =
    std::function<void(const std::shared_ptr<platform::display::DisplayObject>& state, const std::string& stateName)>;
// Calls fn on the up, over and down states; the state name is passed only when asked.
void executeOnBtnStates(platform::display::SimpleButton& button, const StateFunction& fn, bool passStateNames = false);

}  // namespace core::ButtonTexts
