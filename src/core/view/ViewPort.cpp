/*
 * Fits the game rectangle to the screen once, in build, which derives the scale, margins and
 * full-screen offset in that order, because each step uses the result before. Display objects hang
 * as viewport, scaled _container, then layers, while the mask is a direct child of the viewport
 * and so is drawn in unscaled screen units. The later methods work on that finished tree: the
 * full-screen ones move anchors or redraw the mask, and the zoom ones change only the game layer's
 * matrix. The stage is held weakly, so methods that need it lock it first and give up when it is
 * gone.
 */
#include "core/view/ViewPort.h"

#include <algorithm>
#include <cmath>

#include "core/GameEnvironment.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "platform/display/DisplayEvent.h"
#include "platform/gpu/Stage.h"

namespace core {

using platform::display::Point;
using platform::display::Rectangle;

namespace {

std::string rectText(const Rectangle& r) {
    auto n = [](double v) { return platform::Value(v).toString(); };
    return "(x=" + n(r.x) + ", y=" + n(r.y) + ", w=" + n(r.width) + ", h=" + n(r.height) + ")";
}

}  // namespace

// The viewport is attached here and not in the constructor because addChild takes a shared_ptr,
// which exists only once make_shared has returned. With a null container the viewport is still
// built and returned, just without a parent.
std::shared_ptr<ViewPort> ViewPort::create(const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
                                           const std::shared_ptr<GpuSprite>& gpuContainer,
                                           const std::shared_ptr<platform::display::Stage>& stage, Rect gameResolution,
                                           Rect screenResolution, bool addOverlayMask) {
    auto viewport = std::make_shared<ViewPort>(gpuContainer, stage, gameResolution, screenResolution, addOverlayMask);
    if (container) container->addChild(viewport);
    return viewport;
}

ViewPort::ViewPort(const std::shared_ptr<GpuSprite>& gpuContainer,
                   const std::shared_ptr<platform::display::Stage>& stage, Rect gameResolution, Rect screenResolution,
                   bool addOverlayMask)
    : _stage(stage) {
    Guard::reported([&] { build(gpuContainer, gameResolution, screenResolution, addOverlayMask); });
}

void ViewPort::build(const std::shared_ptr<GpuSprite>& gpuContainer, Rect gameResolution, Rect screenResolution,
                     bool addOverlayMask) {
    // Without a game rectangle the size comes from the environment. A missing environment yields
    // NAN, and NAN from either source becomes 0, so no NAN enters the rectangle.
    if (!gameResolution) {
        auto env = GameEnvironment::current();
        double w = env ? env->getNum(GameEnvironment::KEY_SCREEN_WIDTH) : NAN;
        double h = env ? env->getNum(GameEnvironment::KEY_SCREEN_HEIGHT) : NAN;
        gameResolution = Rectangle(0, 0, std::isnan(w) ? 0 : w, std::isnan(h) ? 0 : h);
    }
    _gameResolution = *gameResolution;
    _offset = {_gameResolution.x, _gameResolution.y};

    _container = std::make_shared<FlashSprite>();
    addChild(_container);
    setX(_gameResolution.x);
    setY(_gameResolution.y);
    // With no screen rectangle the screen equals the game rectangle, which gives a scale of 1 and
    // no margins.
    _screenResolution = screenResolution.value_or(_gameResolution);

    const double gameW = _gameResolution.width, gameH = _gameResolution.height;
    const double xScale = _screenResolution.width / gameW, yScale = _screenResolution.height / gameH;
    // The smaller ratio wins so that both sides fit. A game of 800x600 on a screen of 1920x1080
    // has ratios 2.4 and 1.8, so the scale is 1.8 and the scaled size is 1440x1080.
    _appliedScale = std::min(xScale, yScale);
    const double scale = _appliedScale;
    _container->setX(0);
    _container->setY(0);
    _container->setScale(scale);

    const double scaledW = std::round(gameW * scale), scaledH = std::round(gameH * scale);
    // Whole pixels only: a spare of 481 gives a margin of 240, not 240.5. Truncating first keeps a
    // spare of less than one pixel, left by rounding the scaled size, from becoming a margin.
    auto halfMargin = [](double spare) {
        double truncated = std::trunc(spare);
        return std::abs(std::floor(truncated / 2));
    };
    // Only the axis that did not set the scale has room to spare. In the 800x600 on 1920x1080 case
    // that is the width: 1920 - 1440 = 480, so the container moves to x = 240.
    if (xScale < yScale)
        _container->setY(halfMargin(_screenResolution.height - scaledH));
    else
        _container->setX(halfMargin(_screenResolution.width - scaledW));

    // The margin is divided by the scale to get game units, and negated because it lies left of
    // and above the game's origin: 240 / 1.8 gives x = -133.3. Only x is capped, here at 0.2 * 800
    // = 160, so a very wide screen does not push the side anchors further out.
    _offsetForFullScreen = {-std::min(_container->x() / scale, MAX_EXTENSION * gameW), -(_container->y() / scale)};

    // Layers are added in index order, so a higher index is drawn above a lower one. Changing the
    // order also changes what the named accessors in the header return.
    for (std::size_t i = 0; i < _layersList.size(); ++i) {
        _layersList[i] = std::make_shared<ViewPortLayer>();
        _container->addChild(_layersList[i]);
        if (i == 2 && addOverlayMask) {
            // Invisible, but it takes input over the whole game rectangle.
            auto& g = _layersList[i]->graphics();
            g.beginFill(0x0000FF, 0);
            g.drawRect(0, 0, gameW, gameH);
            g.endFill();
        }
    }

    _mask = std::make_shared<platform::display::Shape>();
    _mask->graphics().beginFill(0x0000FF, 1);
    _mask->graphics().drawRect(0, 0, _screenResolution.width, _screenResolution.height);
    _mask->graphics().endFill();
    // _maskRect is static: MASK_RECT() reports the rectangle of the viewport built last, not of a
    // particular instance.
    _maskRect = Rectangle(0, 0, _screenResolution.width, _screenResolution.height);
    log("screen resolution " + rectText(_screenResolution));
    log("game resolution " + rectText(_gameResolution));
    log("xScale", xScale, "yScale", yScale);
    log("scaled size", scaledW, scaledH);
    log("container", _container->x(), _container->y(), _container->scale());
    log("offset for full screen", _offsetForFullScreen.x, _offsetForFullScreen.y);
    addChild(_mask);
    _container->setMask(_mask);

    if (gpuContainer) {
        // The GPU stage is shared, so its flag makes sure the scale is multiplied in only once,
        // even if another viewport is built later.
        if (auto* gpuStage = platform::gpu::Stage::current(); gpuStage && !gpuStage->viewPortFitted()) {
            Rectangle vp = gpuStage->viewPort();
            vp.x = 0;
            vp.y = 0;
            vp.width = std::round(vp.width * scale);
            vp.height = std::round(vp.height * scale);
            gpuStage->setViewPort(vp);
            gpuStage->setViewPortFitted();
        }
        // The margin goes over in game units, as in _offsetForFullScreen but without the cap on x.
        gpuContainer->setX(_container->x() / scale);
        gpuContainer->setY(_container->y() / scale);
        _gpuContainer = std::make_shared<GpuSprite>();
        _gpuBGContainer = std::make_shared<GpuSprite>();
        _gpuGameContainer = std::make_shared<GpuSprite>();
        _gpuContainer->addChild(_gpuBGContainer);
        _gpuContainer->addChild(_gpuGameContainer);
        gpuContainer->addChild(_gpuContainer);
    }

    // Input starts switched off on all layers but the last, so someone has to call
    // setContainersEnabled(true) before the views can be used.
    setContainersEnabled(false);
}

// The offsets are 0 or less, so top and left move outwards by adding them and right and bottom by
// subtracting them. With x = -133.3 the left anchor goes to -133.3 and the right one to 133.3.
// Switching off puts the anchors back to 0 on these axes.
void ViewPort::adjustLayersForFullScreen(bool on) {
    const Point& o = _offsetForFullScreen;
    for (const auto& layer : _layersList) {
        if (!layer) continue;
        layer->top->setY(on ? o.y : 0);
        layer->right->setX(on ? -o.x : 0);
        layer->bottom->setY(on ? -o.y : 0);
        layer->left->setX(on ? o.x : 0);
    }
}

void ViewPort::setContainersEnabled(bool enabled) {
    for (std::size_t i = 0; i + 1 < _layersList.size(); ++i)
        if (_layersList[i]) _layersList[i]->setEnabled(enabled);
}

void ViewPort::fullscreenEventListener(platform::events::Event&) {
    auto stage = _stage.lock();
    if (!stage) return;
    auto env = GameEnvironment::current();
    double screenW = env ? env->getNum(GameEnvironment::KEY_SCREEN_WIDTH) : 0;
    double screenH = env ? env->getNum(GameEnvironment::KEY_SCREEN_HEIGHT) : 0;
    setX(static_cast<int>((stage->stageWidth() - screenW) / 2));
    setY(static_cast<int>((stage->stageHeight() - screenH) / 2));
    // Must follow setX and setY, since the conversion depends on the viewport's new position. The
    // mask then starts at the stage's top left corner, seen from inside the viewport, and covers
    // the whole stage.
    Point origin = globalToLocal({0, 0});
    _mask->graphics().clear();
    _mask->graphics().beginFill(0x0000FF, 1);
    _mask->graphics().drawRect(origin.x, origin.y, stage->stageWidth(), stage->stageHeight());
    _mask->graphics().endFill();
}

void ViewPort::toggleFullScreen() {
    auto stage = _stage.lock();
    if (!stage) {
        Log::logError("ViewPort.toggleFullScreen", platform::Value("no stage"));
        return;
    }
    using platform::display::StageDisplayState;
    stage->setDisplayState(stage->displayState() == StageDisplayState::Normal ? StageDisplayState::FullScreenInteractive
                                                                              : StageDisplayState::Normal);
}

// z is a factor applied to the current matrix, not an absolute zoom, so calls add up: 0.75 twice
// scales the layer to 0.5625, while zoom() returns the last factor, 0.75.
void ViewPort::setZoom(double z) {
    _zoom = z;
    const auto& game = gameContainer();
    if (game) game->setMatrix(game->matrix().scaled(z, z));
}

void ViewPort::setZoomStep(int step) {
    // Checked as a signed number before the cast, so that -1 is ignored instead of turning into a
    // huge unsigned step.
    if (step < static_cast<int>(ZOOM_STEP_MIN) || step > static_cast<int>(ZOOM_STEP_MAX)) return;
    unsigned s = static_cast<unsigned>(step);
    if (s == _zoomStep) return;
    unsigned previous = _zoomStep;
    _zoomStep = s;
    // Each step crossed is one setZoom call: going from 1 to 3 applies 0.75 twice, and going back
    // from 3 to 1 applies 1.33 twice.
    if (s > previous)
        for (unsigned i = previous; i < s; ++i)
            setZoom(0.75);
    else
        for (unsigned i = s; i < previous; ++i)
            setZoom(1.33);
}

Point ViewPort::overlayMousePos() const {
    const auto& overlay = gameOverlay();
    return overlay ? Point(overlay->mouseX(), overlay->mouseY()) : Point();
}

// A count of -1 makes the layer touchable and is then stored as 0, so a surplus release does not
// offset a later disable.
void ViewPort::setGpuLayerDisableCount(int count) {
    _gpuLayerDisableCount = count;
    if (_gpuContainer) _gpuContainer->setTouchable(count < 1);
    if (_gpuLayerDisableCount < 0) _gpuLayerDisableCount = 0;
}

}  // namespace core
