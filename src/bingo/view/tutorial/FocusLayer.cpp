/*
 * Draws the tutorial's dark cover as four rectangles around a hole and decides which taps it
 * takes. Input in base units is multiplied by tutorialScale(), and hole and passages are kept in
 * layer units. The hole can be moved at any time; the passages stay where they were opened.
 */
#include "bingo/view/tutorial/FocusLayer.h"

#include "bingo/core/assets/FontsEmbed.h"
#include "bingo/view/tutorial/TutorialScale.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"

namespace bingo {

using platform::display::Shape;

FocusLayer::FocusLayer(double x, double y, double width, double height) {
    _frame = std::make_shared<Shape>();
    // The frame is drawn over the hole's edge and must not take taps meant for the control.
    _frame->setMouseEnabled(false);
    addChild(_frame);
    setHole(x, y, width, height);
}

void FocusLayer::setHole(double x, double y, double width, double height) {
    const double s = tutorialScale();
    const double W =
        UILayout::getValues(UILayoutKeys::RESOLUTION) ? (*UILayout::getValues(UILayoutKeys::RESOLUTION))[0] : 1024 * s;
    const double H =
        UILayout::getValues(UILayoutKeys::RESOLUTION) ? (*UILayout::getValues(UILayoutKeys::RESOLUTION))[1] : 768 * s;
    _x = x * s, _y = y * s, _w = width * s, _h = height * s;
    // Half a screen is added beyond each edge. At 1024 by 768, hx is 512 and hy is 384, so the
    // dark runs from -512 to 1536 across and from -384 to 1152 down.
    const double hx = static_cast<int>(W / 2), hy = static_cast<int>(H / 2);
    auto& g = graphics();
    g.clear();
    g.beginFill(0x000000, 0.7);
    // Left and right take the full height, top and bottom just the hole's width, so the
    // half-transparent parts never overlap into a darker patch. With the hole at x 100 and 200
    // wide, the left part ends at 100 and the right one starts at 300.
    g.drawRect(-hx, -hy, _x + hx, 2 * H);
    g.drawRect(_x + _w, -hy, W - _x - _w + hx, 2 * H);
    g.drawRect(_x, -hy, _w, hy + _y);
    g.drawRect(_x, _y + _h, _w, H - _y - _h + hy);
    g.endFill();
    auto& frame = _frame->graphics();
    frame.clear();
    frame.lineStyle(5 * s, 0xCCCC99);
    frame.drawRoundRect(_x, _y, _w, _h, 15 * s, 15 * s);
}

void FocusLayer::letThrough(double x, double y, double width, double height) {
    const double s = tutorialScale();
    _passages.push_back({x * s, y * s, width * s, height * s});
}

bool FocusLayer::hitTestContent(double x, double y) const {
    // Passages are tested first, since the dark is drawn over them and would otherwise take the
    // tap.
    for (const auto& passage : _passages)
        if (passage.contains(x, y)) return false;
    return core::FlashSprite::hitTestContent(x, y);
}

void FocusLayer::addText(const platform::display::Point& point, const std::string& text) {
    const double s = tutorialScale();
    _text = FontsEmbed::getText("Changa One");
    if (!_text) _text = std::make_shared<platform::display::TextField>();
    platform::display::TextFormat format;
    format.size = 55 * s;
    format.color = 0xF6E1DD;
    format.align = platform::display::TextFormatAlign::Center;
    _text->setDefaultTextFormat(format);
    _text->setAutoSize(platform::display::TextFieldAutoSize::Center);
    _text->setSelectable(false);
    _text->setMouseEnabled(false);
    _text->setText(text);
    // Width and height depend on the format and the text, so centring comes after both are set.
    _text->setX(point.x - static_cast<int>(_text->width() / 2));
    _text->setY(point.y - static_cast<int>(_text->height() / 2));
    _text->setFilters({std::make_shared<platform::display::GlowFilter>(0xFFFFFF, 0.75, 15 * s, 15 * s, 1),
                       std::make_shared<platform::display::DropShadowFilter>(2 * s, 90, 0x000000, 1, 0, 0)});
    addChild(_text);
}

}  // namespace bingo
