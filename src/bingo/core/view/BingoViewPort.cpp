/*
 * Shows the lobby or room art behind the game and takes the screenshots sent as text. Backgrounds
 * are rendered once into four overlapping bitmaps and placed in a container of their own; the
 * lobby's is kept for reuse, while a room's is cleaned up when the background changes. Screenshots
 * are composed off screen from the game, HUD and popup layers, then scaled, optionally blurred and
 * encoded. Both paths depend on the applied scale and offsets held by the base view port.
 */
#include "bingo/core/view/BingoViewPort.h"

#include <cmath>
#include <vector>

#include "bingo/core/BingoConstants.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoEvent.h"
#include "core/GameEnvironment.h"
#include "core/view/gpu/GpuImage.h"
#include "platform/crypto/Base64.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BlurFilter.h"
#include "platform/render/JpegEncoder.h"

namespace bingo {

using platform::display::BitmapData;
using platform::display::BitmapDataPtr;
using platform::display::Matrix;
using platform::display::Rectangle;

namespace {

// The parts of r outside cut: up to four rectangles, the bands above and below cut across r's
// width, then those left and right of it.
std::vector<Rectangle> outside(const Rectangle& r, const Rectangle& cut) {
    // With r at 0,0 sized 100 by 100 and a cut that shares 80,0 sized 20 by 60, the result is the
    // band 0,60 sized 100 by 40 and the left part 0,0 sized 80 by 60. The parts don't overlap each
    // other, so nothing is drawn twice.
    const Rectangle shared = r.intersection(cut);
    if (shared.isEmpty()) return {r};
    std::vector<Rectangle> parts;
    if (shared.y > r.y) parts.emplace_back(r.x, r.y, r.width, shared.y - r.y);
    if (shared.bottom() < r.bottom()) parts.emplace_back(r.x, shared.bottom(), r.width, r.bottom() - shared.bottom());
    if (shared.x > r.x) parts.emplace_back(r.x, shared.y, shared.x - r.x, shared.height);
    if (shared.right() < r.right())
        parts.emplace_back(shared.right(), shared.y, r.right() - shared.right(), shared.height);
    return parts;
}

}  // namespace

// Attaching happens here and not in the constructor, because addChild needs the shared pointer,
// which exists only once construction is done. With a null container the view port is returned
// unattached.
std::shared_ptr<BingoViewPort>
BingoViewPort::create(const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
                      const std::shared_ptr<core::GpuSprite>& gpuContainer,
                      const std::shared_ptr<platform::display::Stage>& stage, Rect gameResolution,
                      Rect screenResolution, bool addOverlayMask) {
    auto viewport =
        std::make_shared<BingoViewPort>(gpuContainer, stage, gameResolution, screenResolution, addOverlayMask);
    if (container) container->addChild(viewport);
    return viewport;
}

BingoViewPort::BingoViewPort(const std::shared_ptr<core::GpuSprite>& gpuContainer,
                             const std::shared_ptr<platform::display::Stage>& stage, Rect gameResolution,
                             Rect screenResolution, bool addOverlayMask)
    : core::ViewPort(gpuContainer, stage, gameResolution, screenResolution, addOverlayMask) {
    if (BingoConstants::UI_SCALE_ENABLED) adjustLayersForFullScreen(true);
    // Backgrounds get a sprite of their own, so clearBackground can empty it without touching
    // other children of the background layer.
    _bingoBgContainer = std::make_shared<core::GpuSprite>();
    if (auto bg = gpuBGContainer()) bg->addChild(_bingoBgContainer);
}

// Takes the lobby background off the display but keeps it in _lobbyBG; the room's is cleaned up
// and released.
void BingoViewPort::clearBackground() {
    _bingoBgContainer->removeChildren();
    if (_roomBG) {
        _roomBG->cleanUp();
        _roomBG.reset();
    }
}

void BingoViewPort::addLobbyBg(const platform::display::DisplayObjectPtr& source) {
    clearBackground();
    // The source matters on the first successful call alone; later calls reuse the built
    // background and may pass null.
    if (!_lobbyBG) {
        if (!source) {
            log("no lobby background to show");
            return;
        }
        _lobbyBG = makeBackground(source);
    }
    _bingoBgContainer->addChild(_lobbyBG);
}

void BingoViewPort::addRoomBg(const platform::display::DisplayObjectPtr& source) {
    clearBackground();
    // A null source leaves the background empty, as the old one is already cleared.
    if (!source) return;
    _roomBG = makeBackground(source);
    _bingoBgContainer->addChild(_roomBG);
}

void BingoViewPort::addReportBtn(const std::shared_ptr<core::FlashSprite>& button) {
    if (button && debugLayer()) debugLayer()->left->addChild(button);
}

std::shared_ptr<core::GpuSprite>
BingoViewPort::makeBackground(const platform::display::DisplayObjectPtr& source) const {
    auto resolution = UILayout::getValues(UILayoutKeys::RESOLUTION);
    const double W = resolution && resolution->size() > 1 ? (*resolution)[0] : _gameResolution.width;
    const double H = resolution && resolution->size() > 1 ? (*resolution)[1] : _gameResolution.height;
    const double A = _appliedScale;

    // The art is drawn through this holder, so that the scale set on it below takes part in the
    // drawing.
    auto holder = std::make_shared<core::FlashSprite>();
    holder->addChild(source);
    double e = 1, shiftX = 0, shiftY = 0;
    // A container moved right leaves a band on each side, so the art is enlarged to cover both.
    // With x 100, A 2, W 1000 and H 800, the band is 50, e is 1.1, shiftX is -50 and shiftY is
    // -40: the art grows evenly and stays centred.
    if (_container->x() > 0) {
        double band = _container->x() / A;
        e = (2 * band + W) / W;
        shiftX = -band;
        shiftY = -(H * e - H) / 2;
    }
    // Rendering happens at the final pixel scale; the background is scaled by 1 / A at the end,
    // which leaves only the enlargement e in the container's units.
    const double k = A * e;
    source->setScaleX(k);
    source->setScaleY(k);

    // Two by two tiles that overlap. For a scaled width of 1000 the left ones span 0 to 710 and
    // the right ones 490 to 1190, which shares 220 pixels.
    const Rectangle tiles[] = {
        {0, 0, 0.7 * W * k + 10, 0.7 * H * k + 10},
        {0.5 * W * k - 10, 0, 0.7 * W * k, 0.7 * H * k + 10},
        {0.5 * W * k - 10, 0.5 * H * k - 10, 0.7 * W * k, 0.7 * H * k},
        {0, 0.5 * H * k - 10, 0.7 * W * k + 10, 0.7 * H * k},
    };
    // Every pixel of the art is drawn once: a tile copies what it shares with the tiles made
    // before it and draws only the rest. Drawing each tile whole would draw nearly two screens.
    std::vector<Rectangle> cuts;
    // Runs parallel to cuts: entry i is the bitmap of rectangle i, so both must be extended
    // together.
    std::vector<BitmapDataPtr> bitmaps;
    auto background = std::make_shared<core::GpuSprite>();
    for (const Rectangle& t : tiles) {
        // Whole pixels keep the copied and the drawn regions lined up exactly between tiles.
        const Rectangle r(std::round(t.x), std::round(t.y), std::round(t.width), std::round(t.height));
        auto bitmap = std::make_shared<BitmapData>(static_cast<int>(r.width), static_cast<int>(r.height), true, 0);
        std::vector<Rectangle> undrawn{r};
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            const Rectangle shared = r.intersection(cuts[i]);
            if (shared.isEmpty()) continue;
            // The shared area is given in art coordinates, so it is moved into each tile's own.
            // Between the first and second tile of the 1000 wide example, x 490 is read at 490 and
            // written at 0.
            bitmap->copyPixels(*bitmaps[i],
                               Rectangle(shared.x - cuts[i].x, shared.y - cuts[i].y, shared.width, shared.height),
                               {shared.x - r.x, shared.y - r.y});
            std::vector<Rectangle> left;
            for (const Rectangle& part : undrawn)
                for (const Rectangle& piece : outside(part, cuts[i]))
                    left.push_back(piece);
            undrawn = std::move(left);
        }
        // The matrix moves the art so that the tile's corner lands at 0,0, and the clip rectangle
        // limits the drawing to the piece not yet filled.
        for (const Rectangle& part : undrawn)
            bitmap->draw(*holder, Matrix(1, 0, 0, 1, -r.x, -r.y), std::nullopt,
                         Rectangle(part.x - r.x, part.y - r.y, part.width, part.height), true);
        cuts.push_back(r);
        bitmaps.push_back(bitmap);
        auto image = std::make_shared<core::GpuImage>(bitmap);
        image->setX(r.x);
        image->setY(r.y);
        background->addChild(image);
    }
    background->setScale(1 / A);
    background->setX(shiftX);
    background->setY(shiftY);
    return background;
}

// The start and end events bracket the capture, so listeners can tell when it runs; with no
// environment or dispatcher the picture is taken all the same.
std::string BingoViewPort::getScreenShotBase64(int width, int quality, bool blur) {
    platform::render::JpegEncoder encoder(quality);
    auto env = core::GameEnvironment::current();
    auto dispatcher =
        env ? env->getNative<platform::events::EventDispatcher>(core::GameEnvironment::KEY_CONTEXT_DISPATCHER)
            : nullptr;
    if (dispatcher) dispatcher->dispatchEvent(std::make_shared<BingoEvent>(BingoEvent::SCREENSHOT_START));
    auto picture = getScreenshotToReportIssue(width, blur);
    if (dispatcher) dispatcher->dispatchEvent(std::make_shared<BingoEvent>(BingoEvent::SCREENSHOT_END));
    return platform::crypto::Base64::encode(encoder.encode(*picture));
}

platform::display::BitmapDataPtr BingoViewPort::getScreenshotToReportIssue(int width, bool blur) {
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    const double A = _appliedScale;
    const double ox = _offsetForFullScreen.x, oy = _offsetForFullScreen.y;

    // The offset is cut from both sides, so a negative offset widens the area beyond the 1024 by
    // 768 base.
    Rectangle r(ox, oy, 1024 * s - 2 * ox, 768 * s - 2 * oy);
    auto ground = std::make_shared<BitmapData>(static_cast<int>(1024 * s * A - 2 * ox),
                                               static_cast<int>(768 * s * A - 2 * oy), true, 0xFFFFFFFF);
    auto layers = std::make_shared<BitmapData>(static_cast<int>(r.width), static_cast<int>(r.height), true, 0);
    const Matrix shift(1, 0, 0, 1, -r.x, -r.y);
    // The order is the stacking order: the HUD covers the game and popups cover both. A missing
    // layer is skipped.
    for (const auto& layer : {gameContainer(), hudContainer(), popupContainer()})
        if (layer) layers->draw(*layer, shift, std::nullopt, layers->rect(), true);

    auto c = std::make_shared<core::FlashSprite>();
    auto groundView = std::make_shared<platform::display::Bitmap>(ground);
    groundView->setX(r.x);
    groundView->setY(r.y);
    c->addChild(groundView);
    auto layersView = std::make_shared<platform::display::Bitmap>(layers, true);
    layersView->setScaleX(A);
    layersView->setScaleY(A);
    layersView->setX(r.x);
    layersView->setY(r.y);
    c->addChild(layersView);
    // The outer sprite is what gets drawn, so the position and scale given to c count, and a
    // filter on it covers ground and layers together.
    auto p = std::make_shared<core::FlashSprite>();
    p->addChild(c);

    // Moves the content instead of drawing from a negative origin. With an offset of -40, c goes
    // to 40, its children at -40 land on 0, and r starts at 0.
    if (r.x < 0) {
        c->setX(-r.x);
        r.x = 0;
    }
    if (r.y < 0) {
        c->setY(-r.y);
        r.y = 0;
    }
    r.width *= A;
    r.height *= A;
    if (width > 0) {
        // The factor is rounded to hundredths, so the width is met only roughly: 300 from 1024
        // gives 0.29 and a picture 296 wide. A width of 0 or less keeps the full size.
        const double f = std::round(width / r.width * 100) / 100;
        c->setScaleX(c->scaleX() * f);
        c->setScaleY(c->scaleY() * f);
        c->setX(c->x() * f);
        c->setY(c->y() * f);
        r.width *= f;
        r.height *= f;
    }
    if (blur) p->setFilters({std::make_shared<platform::display::BlurFilter>(8 * s, 8 * s)});

    auto picture =
        std::make_shared<BitmapData>(static_cast<int>(r.width), static_cast<int>(r.height), true, 0xFF0000FF);
    picture->draw(*p, Matrix(1, 0, 0, 1, -r.x, -r.y), std::nullopt, std::nullopt, true);
    return picture;
}

}  // namespace bingo
