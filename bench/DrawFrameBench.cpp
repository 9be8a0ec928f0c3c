// Times a busy 2048 x 1536 frame (hundreds of shapes, text fields and bitmaps) against a plain
// fill of the same surface, and prints both and their ratio.
#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/FrameRenderer.h"

using namespace platform::display;

namespace {

constexpr int W = 2048, H = 1536;

std::shared_ptr<Stage> busyStage() {
    auto stage = std::make_shared<Stage>(W, H);
    auto layer = std::make_shared<Sprite>();
    stage->addChild(layer);
    for (int i = 0; i < 400; ++i) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        std::uint32_t colour = (i * 2654435761u) & 0xFFFFFF;
        if (i % 4 == 3) {
            g.beginGradientFill(GradientType::Linear, {colour, 0xFFFFFF}, {1, 0.6}, {0, 255},
                                Matrix::gradientBox(120, 80));
        } else {
            g.beginFill(colour, i % 5 == 0 ? 0.6 : 1.0);
        }
        if (i % 3 == 0) g.lineStyle(2, 0x000000);
        switch (i % 3) {
            case 0: g.drawRect(0, 0, 120, 80); break;
            case 1: g.drawCircle(40, 40, 40); break;
            default: g.drawRoundRect(0, 0, 120, 80, 24); break;
        }
        s->setX((i * 97) % (W - 120));
        s->setY((i * 61) % (H - 80));
        layer->addChild(s);
    }
    auto pixels = std::make_shared<BitmapData>(96, 96, true, 0xFF2266AA);
    pixels->fillRect({24, 24, 48, 48}, 0x80FFFF00);
    for (int i = 0; i < 60; ++i) {
        auto b = std::make_shared<Bitmap>(pixels, true);
        b->setX((i * 331) % (W - 96));
        b->setY((i * 173) % (H - 96));
        if (i % 2) b->setScaleX(1.5), b->setScaleY(1.5);
        layer->addChild(b);
    }
    for (int i = 0; i < 120; ++i) {
        auto t = std::make_shared<TextField>();
        t->setDefaultTextFormat(TextFormat("DejaVu Sans", 18.0 + i % 4 * 6, 0x101010u, i % 2 == 0));
        t->setAutoSize(TextFieldAutoSize::Left);
        t->setText("Player " + std::to_string(i) + " - 12,345 chips");
        t->setX((i * 211) % (W - 300));
        t->setY((i * 127) % (H - 40));
        layer->addChild(t);
    }
    return stage;
}

double millisPerFrame(platform::render::FrameRenderer& renderer, const Stage& stage, int frames) {
    renderer.renderFrame(stage, nullptr, true);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) renderer.renderFrame(stage, nullptr, true);
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / frames;
}

}  // namespace

int main() {
    platform::render::FrameRenderer renderer(W, H);
    auto busy = busyStage();
    auto plain = std::make_shared<Stage>(W, H);
    double busyMs = millisPerFrame(renderer, *busy, 20);
    double plainMs = millisPerFrame(renderer, *plain, 50);
    std::printf("busy frame (580 objects) : %8.3f ms\n", busyMs);
    std::printf("plain fill               : %8.3f ms\n", plainMs);
    std::printf("ratio busy / plain       : %8.1f\n", plainMs > 0 ? busyMs / plainMs : 0.0);
    return 0;
}
