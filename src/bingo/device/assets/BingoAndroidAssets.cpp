/*
 * Draws the start-up splash in code, without image files. PRELOADER_1280x800 stacks the sky, five
 * letter balls, a ribbon with the title, a tagline and the progress clip, later children in front
 * of earlier ones. The helpers return detached objects drawn around their own origin, which the
 * caller then places. The progress parts carry names so that a holder of the splash can find and
 * drive them.
 */
#include "bingo/device/assets/BingoAndroidAssets.h"

#include <cmath>
#include <numbers>

#include "bingo/core/assets/FontsEmbed.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

namespace bingo {

using namespace platform::display;

namespace {

constexpr double W = BingoAndroidAssets::WIDTH, H = BingoAndroidAssets::HEIGHT;
constexpr double BAR_W = BingoAndroidAssets::BAR_WIDTH, BAR_H = 44;
constexpr std::uint32_t kPlum = 0x3A2A4D;

std::shared_ptr<TextField> text(const std::string& face, const std::string& content, double size, std::uint32_t colour,
                                double width, TextFormatAlign align = TextFormatAlign::Center) {
    // The default format is set before the text because it applies to text assigned afterwards.
    // The height of 1.5 times the size gives one line some slack: size 30 makes a field 45 high.
    auto field = FontsEmbed::getText(face);
    TextFormat format = field->defaultTextFormat();
    format.size = size;
    format.color = colour;
    format.bold = true;
    format.align = align;
    field->setDefaultTextFormat(format);
    field->setWidth(width);
    field->setHeight(size * 1.5);
    field->setText(content);
    return field;
}

std::shared_ptr<Shape> sky() {
    auto shape = std::make_shared<Shape>();
    auto& g = shape->graphics();
    // Turning the gradient box by a quarter circle makes the colours run from top to bottom
    // instead of left to right.
    g.beginGradientFill(GradientType::Linear, {0x2B1055, 0x4A6FD1}, {1, 1}, {0, 255},
                        Matrix::gradientBox(W, H, std::numbers::pi / 2));
    g.drawRect(0, 0, W, H);
    g.endFill();
    // Soft bokeh lights.
    struct Light {
        double x, y, r, a;
    };
    const Light lights[] = {{120, 110, 90, 0.08},   {1130, 160, 120, 0.07}, {260, 620, 140, 0.05},
                            {1010, 640, 100, 0.08}, {640, 80, 60, 0.06},    {420, 300, 40, 0.10},
                            {880, 330, 50, 0.09},   {60, 420, 70, 0.06},    {1220, 470, 60, 0.07},
                            {700, 720, 80, 0.05}};
    for (const Light& l : lights) {
        // Each light fades from twice its alpha at the centre to nothing at the rim, so 0.08
        // starts at 0.16. The box is placed by its top left corner, hence the centre minus the
        // radius.
        g.beginGradientFill(GradientType::Radial, {0xFFFFFF, 0xFFFFFF}, {l.a * 2, 0}, {0, 255},
                            Matrix::gradientBox(l.r * 2, l.r * 2, 0, l.x - l.r, l.y - l.r));
        g.drawCircle(l.x, l.y, l.r);
        g.endFill();
    }
    // Confetti.
    const std::uint32_t colours[] = {0x2D8CFF, 0xFF4D4D, 0xFFC933, 0x3CC13B, 0xFFA31A, 0xE6007E};
    for (int i = 0; i < 36; ++i) {
        // The fixed steps wrapped by fmod scatter the pieces yet give the same picture on every
        // run. With W at 1280, i = 6 gives 1307.2, which wraps to 27.2. The factor 0.62 keeps the
        // starting points out of the lower part.
        const double x = std::fmod(i * 211.7 + 37, W), y = std::fmod(i * 97.3 + 23, H * 0.62);
        g.beginFill(colours[i % 6], 0.55);
        // Odd pieces are dots of radius 4 to 6, even ones strips. As the six colours repeat in
        // step with this, each colour keeps one shape.
        if (i % 2)
            g.drawCircle(x, y, 4 + i % 3);
        else
            g.drawRoundRect(x, y, 14, 6, 4);
        g.endFill();
    }
    return shape;
}

std::shared_ptr<Sprite> ball(char letter, std::uint32_t colour, double radius) {
    auto sprite = std::make_shared<Sprite>();
    auto body = std::make_shared<Shape>();
    auto& g = body->graphics();
    // The box starts at -1.55 and is 2.6 radii wide, so the gradient's centre lies at -0.25 radii
    // on both axes and the ball looks lit from the upper left. The colour is listed twice to stay
    // solid beyond ratio 90.
    g.beginGradientFill(GradientType::Radial, {0xFFFFFF, colour, colour}, {1, 1, 1}, {0, 90, 255},
                        Matrix::gradientBox(radius * 2.6, radius * 2.6, 0, -radius * 1.55, -radius * 1.55));
    g.drawCircle(0, 0, radius);
    g.endFill();
    g.beginFill(0xFFFFFF, 1);
    g.drawCircle(0, 0, radius * 0.62);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.45);
    g.drawEllipse(-radius * 0.55, -radius * 0.9, radius * 0.7, radius * 0.32);
    g.endFill();
    body->setFilters({std::make_shared<DropShadowFilter>(8, 90, 0x000000, 0.3, 12, 12)});
    sprite->addChild(body);
    auto label = text(FontsEmbed::CHANGA_ONE, std::string(1, letter), radius * 0.95, kPlum, radius * 2);
    // The field is two radii wide, so starting at -radius centres the letter on the ball's origin.
    label->setX(-radius);
    label->setY(-radius * 0.78);
    sprite->addChild(label);
    return sprite;
}

std::shared_ptr<Sprite> progressClip() {
    auto mc = std::make_shared<Sprite>();
    mc->setName("mc");
    auto bar = std::make_shared<Sprite>();
    bar->setName("progressBar");
    mc->addChild(bar);

    auto track = std::make_shared<Shape>();
    auto& t = track->graphics();
    t.beginFill(0x1A0A38, 0.55);
    // The track reaches 6 beyond the fill on every side. A corner size equal to the full height
    // rounds the ends into half circles.
    t.drawRoundRect(-6, -6, BAR_W + 12, BAR_H + 12, BAR_H + 12);
    t.endFill();
    // The fill has ended, so this second pass over the same shape draws only the outline.
    t.lineStyle(3, 0xE8B949, 0.9);
    t.drawRoundRect(-6, -6, BAR_W + 12, BAR_H + 12, BAR_H + 12);
    bar->addChild(track);

    auto fill = std::make_shared<Shape>();
    auto& f = fill->graphics();
    f.beginGradientFill(GradientType::Linear, {0xFFE27A, 0xFFC933, 0xE09A00}, {1, 1, 1}, {0, 120, 255},
                        Matrix::gradientBox(BAR_W, BAR_H, std::numbers::pi / 2));
    f.drawRoundRect(0, 0, BAR_W, BAR_H, BAR_H);
    f.endFill();
    f.beginFill(0xFFFFFF, 0.35);
    // The gloss is inset by a third of the bar's height at both ends, keeping it clear of the
    // rounded corners.
    f.drawRoundRect(BAR_H / 3, 5, BAR_W - BAR_H * 2 / 3, BAR_H / 4, BAR_H / 4);
    f.endFill();
    bar->addChild(fill);

    auto mask = std::make_shared<Shape>();
    mask->setName("msk");
    mask->graphics().beginFill(0x000000, 1);
    // The mask is drawn to the left of its origin, so at x 0 it uncovers nothing and the bar
    // starts empty. Moving it to x = BAR_W / 2 shows the left half, and x = BAR_W the whole fill.
    mask->graphics().drawRect(-BAR_W, -2, BAR_W, BAR_H + 4);
    mask->graphics().endFill();
    bar->addChild(mask);
    fill->setMask(mask);

    auto label = text(FontsEmbed::BIRTH_RIOT, "", 30, 0xFFFFFF, BAR_W);
    label->setName("txt");
    // The label starts blank and stands 14 below the bar.
    label->setY(BAR_H + 14);
    label->setFilters({std::make_shared<DropShadowFilter>(2, 90, 0x1A0A38, 0.8, 4, 4, 2)});
    bar->addChild(label);
    return mc;
}

}  // namespace

std::shared_ptr<Sprite> BingoAndroidAssets::PRELOADER_1280x800() {
    auto splash = std::make_shared<Sprite>();
    splash->addChild(sky());

    const char letters[] = {'B', 'I', 'N', 'G', 'O'};
    const std::uint32_t colours[] = {0x2D8CFF, 0xFF4D4D, 0xC9CED6, 0x3CC13B, 0xFFA31A};
    // Starting two gaps left of the middle puts the third of the five balls at W / 2. A gap of 178
    // against a diameter of 156 leaves 22 between neighbours.
    const double radius = 78, gap = 178, startX = W / 2 - gap * 2;
    for (int i = 0; i < 5; ++i) {
        auto b = ball(letters[i], colours[i], radius);
        b->setX(startX + gap * i);
        // Balls alternate between y 260 and 292, starting with the higher one.
        b->setY(270 + (i % 2 ? 22 : -10));
        splash->addChild(b);
    }
    auto ribbon = std::make_shared<Shape>();
    auto& r = ribbon->graphics();
    r.beginGradientFill(GradientType::Linear, {0xD6246E, 0xA8124F}, {1, 1}, {0, 255},
                        Matrix::gradientBox(560, 76, std::numbers::pi / 2));
    r.drawRoundRect(W / 2 - 280, 400, 560, 76, 38);
    r.endFill();
    ribbon->setFilters({std::make_shared<DropShadowFilter>(8, 90, 0x000000, 0.3, 10, 10)});
    splash->addChild(ribbon);
    auto title = text(FontsEmbed::CHANGA_ONE, "BINGO PARTY", 48, 0xFFFFFF, 560);
    // The title shares the ribbon's left edge and its width of 560, so its centred text sits in
    // the ribbon's middle.
    title->setX(W / 2 - 280);
    title->setY(404);
    title->setFilters({std::make_shared<GlowFilter>(0x5A0A2A, 0.9, 4, 4, 4)});
    splash->addChild(title);
    auto tagline = text(FontsEmbed::BIRTH_RIOT, "Daub fast, win big!", 30, 0xFFFFFF, 700);
    tagline->setX(W / 2 - 350);
    tagline->setY(498);
    tagline->setFilters({std::make_shared<DropShadowFilter>(2, 90, 0x1A0A38, 0.8, 4, 4, 2)});
    splash->addChild(tagline);

    auto mc = progressClip();
    // The fill starts at the clip's x 0, so half of BAR_W to the left of the middle centres the
    // bar.
    mc->setX(W / 2 - BAR_W / 2);
    mc->setY(610);
    splash->addChild(mc);
    return splash;
}

}  // namespace bingo
