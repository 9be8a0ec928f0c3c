#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/value/Callback.h"

namespace core {

class ScriptAnimator;

// The display helpers every view uses: clip and script playback with passes, callback, stop
// label and speed; input on and off with a grey look; colour filters; flying texts; fitting and
// centring; and the removal and clean-up of display trees.
class UIUtils {
public:
    using DisplayPtr = platform::display::DisplayObjectPtr;
    using FontFunction = std::function<std::shared_ptr<platform::display::TextField>(const std::string& font)>;

    static void setFontFunction(FontFunction fontFactory);
    // The factory set last; empty until the game's root sets one.
    static const FontFunction& currentFontFunction();

    static void playAnim(const std::shared_ptr<platform::display::MovieClip>& clip, unsigned loops = 0,
                         const platform::Callback& callback = {}, bool autoRemoveFromParent = false,
                         const std::string& untilFrame = "", double frameIncrement = 1);
    static void playScriptAnim(const std::shared_ptr<ScriptAnimator>& animator, unsigned loops = 0,
                               const platform::Callback& callback = {}, bool autoRemoveFromParent = false,
                               const std::string& untilFrame = "", double frameIncrement = 1);
    static void resetAnim(const std::shared_ptr<platform::display::MovieClip>& clip);

    static void scaleDisplayObjectWithAspRatio(const DisplayPtr& display, double width, double height);
    static void enableDisplay(const DisplayPtr& display, bool enabled, int brightness = 0, int contrast = 0,
                              int hue = 0, int saturation = -100);
    static void addAdjustColorFilter(const DisplayPtr& display, bool add, int brightness = 0, int contrast = 0,
                                     int hue = 0, int saturation = -100);
    // The 4 x 5 matrix of the adjust-colour kind; all zeros give the identity, saturation -100 grey.
    static std::array<double, 20> adjustColorMatrix(int brightness, int contrast, int hue, int saturation);

    static void addFlyingText(const std::string& msg, std::optional<platform::display::Point> pos = std::nullopt,
                              double time = 2, const std::string& font = "Arial", std::uint32_t color = 0x2F70B0,
                              int size = 18, std::optional<platform::display::TextFormat> textFormat = std::nullopt,
                              double scl = 1);
    // A tint between two colours, channel by channel.
    static platform::display::ColorTransform interpolateColor(std::uint32_t fromColour, double fromMultiplier,
                                                              std::uint32_t toColour, double toMultiplier,
                                                              double ratio);
    static void addAndAligh(const DisplayPtr& display,
                            const std::shared_ptr<platform::display::DisplayObjectContainer>& parent, int maxWidth = -1,
                            int maxHeight = -1, bool removeChildren = true);
    // Takes the child off its parent; with setToNull a bitmap also lets go of its pixels (which
    // stay while another holder still draws them).
    static bool removeChild(const DisplayPtr& child, bool setToNull = true);
    static bool removeChildren(const std::shared_ptr<platform::display::DisplayObjectContainer>& parent,
                               bool setToNull = true);
    static bool cleanUpDisplay(const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
                               bool setToNull = true);
    static void alignDisplay(const DisplayPtr& display, const platform::display::Rectangle& rect,
                             const platform::display::DisplayObject* boundsSpace = nullptr, bool alignX = true,
                             bool alignY = false);
    static void setPosFromChild(const DisplayPtr& target, const DisplayPtr& child);

    // Truncated to an integer, then shifted right by one bit.
    static int halvedAsInteger(double value);

private:
    static FontFunction& fontFunction();
};

}  // namespace core
