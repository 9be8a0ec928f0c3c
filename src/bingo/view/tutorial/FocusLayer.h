#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/view/FlashSprite.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace bingo {

// Darkens the screen (and half a screen beyond each edge, for wide devices) except a framed hole
// around the control the player is to use. The dark parts take taps; taps in the hole, and in
// the passages a step opens for controls that keep working under the dark, reach what is beneath.
class FocusLayer : public core::FlashSprite {
public:
    // The hole in base units.
    FocusLayer(double x, double y, double width, double height);
    // Moves the hole (base units), for a target that is still finding its place.
    void setHole(double x, double y, double width, double height);

    // A rectangle (base units) where taps pass through the dark to what lies beneath.
    void letThrough(double x, double y, double width, double height);
    bool hitTestContent(double x, double y) const override;

    // A line in the embedded display font centred on the point (in layer units).
    void addText(const platform::display::Point& point, const std::string& text = "Tap anywhere to continue");
    const std::shared_ptr<platform::display::TextField>& text() const { return _text; }
    // The hole in layer units.
    double holeX() const { return _x; }
    double holeY() const { return _y; }
    double holeWidth() const { return _w; }
    double holeHeight() const { return _h; }

private:
    double _x = 0, _y = 0, _w = 0, _h = 0;
    std::shared_ptr<platform::display::Shape> _frame;
    std::vector<platform::display::Rectangle> _passages;
    std::shared_ptr<platform::display::TextField> _text;
};

}  // namespace bingo
