/*
 * Draws the price tag from vector shapes and text, then flattens it into one transparent bitmap.
 * The label is set up first because its measured width decides how wide the pill must be; pill,
 * chip and label are then stacked in that order.
 */
#include "bingo/view/lobby/RoomPriceTag.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace bingo {

using platform::display::Shape;

platform::display::BitmapDataPtr RoomPriceTag::draw(int price, int scale) {
    const double s = scale < 1 ? 1 : scale;
    const double h = HEIGHT * s, r = h * 0.36;

    auto label = std::make_shared<platform::display::TextField>();
    platform::display::TextFormat format("DejaVu Sans", TEXT_SIZE * s, 0xFFFFFF, true);
    label->setDefaultTextFormat(format);
    label->setAutoSize(platform::display::TextFieldAutoSize::Left);
    label->setText(std::to_string(price));
    // At scale 1 the height is 34 and the chip radius 12.24, so a label 40 wide gives 17 + 24.48 +
    // 8.5 + 40 + 13.6 = 103.58, rounded up to 104.
    const double w = std::ceil(h * 0.5 + 2 * r + h * 0.25 + label->width() + h * 0.4);

    auto tag = std::make_shared<platform::display::Sprite>();
    auto pill = std::make_shared<Shape>();
    pill->graphics().beginFill(0x2B1055, 0.8);
    pill->graphics().lineStyle(2 * s, 0xFFC933);
    // Half of the 2 * s outline falls outside the path, so the inset of s keeps it within the
    // bitmap.
    pill->graphics().drawRoundRect(s, s, w - 2 * s, h - 2 * s, h, h);
    pill->graphics().endFill();
    tag->addChild(pill);

    // A red and white poker chip, as the HUD's chips counter shows it.
    const double cx = h * 0.25 + r, cy = h / 2;
    auto chip = std::make_shared<Shape>();
    auto& g = chip->graphics();
    g.beginFill(0xE5493E);
    g.drawCircle(cx, cy, r);
    g.endFill();
    // Six white dots, 60 degrees apart; they reach 0.89 of the radius and so stay inside the rim.
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3;
        g.beginFill(0xFFFFFF);
        g.drawCircle(cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72, r * 0.17);
        g.endFill();
    }
    g.beginFill(0xFFFFFF);
    g.drawCircle(cx, cy, r * 0.42);
    g.endFill();
    g.beginFill(0xE5493E);
    g.drawCircle(cx, cy, r * 0.26);
    g.endFill();
    tag->addChild(chip);

    label->setX(cx + r + h * 0.25);
    label->setY((h - label->height()) / 2);
    tag->addChild(label);

    auto bitmap =
        std::make_shared<platform::display::BitmapData>(static_cast<int>(w), static_cast<int>(std::ceil(h)), true, 0);
    bitmap->draw(*tag);
    return bitmap;
}

}  // namespace bingo
