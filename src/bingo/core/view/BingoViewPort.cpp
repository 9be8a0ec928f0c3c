#include "bingo/core/view/BingoViewPort.h"

#include <algorithm>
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
using platform::display::Matrix;
using platform::display::Rectangle;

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
    _bingoBgContainer = std::make_shared<core::GpuSprite>();
    if (auto bg = gpuBGContainer()) bg->addChild(_bingoBgContainer);
}

void BingoViewPort::clearBackground() {
    _bingoBgContainer->removeChildren();
    if (_roomBG) {
        _roomBG->cleanUp();
        _roomBG.reset();
    }
}

void BingoViewPort::addLobbyBg(const platform::display::DisplayObjectPtr& source) {
    clearBackground();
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

    auto holder = std::make_shared<core::FlashSprite>();
    holder->addChild(source);
    double e = 1, shiftX = 0, shiftY = 0;
    if (_container->x() > 0) {
        double band = _container->x() / A;
        e = (2 * band + W) / W;
        shiftX = -band;
        shiftY = -(H * e - H) / 2;
    }
    const double k = A * e;
    source->setScaleX(k);
    source->setScaleY(k);

    const Rectangle tiles[] = {
        {0, 0, 0.7 * W * k + 10, 0.7 * H * k + 10},
        {0.5 * W * k - 10, 0, 0.7 * W * k, 0.7 * H * k + 10},
        {0.5 * W * k - 10, 0.5 * H * k - 10, 0.7 * W * k, 0.7 * H * k},
        {0, 0.5 * H * k - 10, 0.7 * W * k + 10, 0.7 * H * k},
    };
    std::vector<Rectangle> cuts;
    double right = 0, bottom = 0;
    for (const Rectangle& t : tiles) {
        cuts.emplace_back(std::round(t.x), std::round(t.y), std::round(t.width), std::round(t.height));
        right = std::max(right, cuts.back().x + cuts.back().width);
        bottom = std::max(bottom, cuts.back().y + cuts.back().height);
    }
    // The art is drawn once over the tiles' whole area and each tile copies its part: drawing
    // each tile from the art would draw the overlaps again, nearly twice the screen.
    BitmapData whole(static_cast<int>(right), static_cast<int>(bottom), true, 0);
    whole.draw(*holder, Matrix(), std::nullopt, whole.rect(), true);
    auto background = std::make_shared<core::GpuSprite>();
    for (const Rectangle& r : cuts) {
        auto bitmap = std::make_shared<BitmapData>(static_cast<int>(r.width), static_cast<int>(r.height), true, 0);
        bitmap->copyPixels(whole, r, {0, 0});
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

    Rectangle r(ox, oy, 1024 * s - 2 * ox, 768 * s - 2 * oy);
    auto ground = std::make_shared<BitmapData>(static_cast<int>(1024 * s * A - 2 * ox),
                                               static_cast<int>(768 * s * A - 2 * oy), true, 0xFFFFFFFF);
    auto layers = std::make_shared<BitmapData>(static_cast<int>(r.width), static_cast<int>(r.height), true, 0);
    const Matrix shift(1, 0, 0, 1, -r.x, -r.y);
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
    auto p = std::make_shared<core::FlashSprite>();
    p->addChild(c);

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
