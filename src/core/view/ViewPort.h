#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/ns/nsTorvik.h"
#include "core/view/FlashSprite.h"
#include "core/view/ViewPortLayer.h"
#include "core/view/gpu/GpuSprite.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace core {

// The one frame of both display trees: scales the game rectangle uniformly to fit the screen,
// centres it, clips the display list to the screen, stacks the eight layers every view is put
// in, and lines the GPU layer up with them. Its scale and the screen's reach beyond the game
// rectangle are read from it by the views it shows. Made with create(), which also puts it into
// its container.
class ViewPort : public FlashSprite {
public:
    static constexpr double MAX_EXTENSION = 0.2;
    static constexpr unsigned ZOOM_STEP_MIN = 0;
    static constexpr unsigned ZOOM_STEP_MAX = 4;

    static const platform::display::Rectangle& MASK_RECT() { return _maskRect; }

    using Rect = std::optional<platform::display::Rectangle>;
    static std::shared_ptr<ViewPort> create(const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
                                            const std::shared_ptr<GpuSprite>& gpuContainer,
                                            const std::shared_ptr<platform::display::Stage>& stage,
                                            Rect gameResolution = std::nullopt, Rect screenResolution = std::nullopt,
                                            bool addOverlayMask = true);

    ViewPort(const std::shared_ptr<GpuSprite>& gpuContainer, const std::shared_ptr<platform::display::Stage>& stage,
             Rect gameResolution = std::nullopt, Rect screenResolution = std::nullopt, bool addOverlayMask = true);

    void adjustLayersForFullScreen(bool on);
    // Mouse input of layers 1 to 7; the debug layer is never touched.
    void setContainersEnabled(bool enabled);
    void toggleFullScreen();

    // Null once the stage is gone (the viewport does not keep its own stage alive).
    std::shared_ptr<platform::display::Stage> stage() const { return _stage.lock(); }
    unsigned zoomStep() const { return _zoomStep; }
    void setZoomStep(int step);
    double zoom() const { return _zoom; }
    void setZoom(double z);
    platform::display::Point overlayMousePos() const;
    const platform::display::Point& offset() const { return _offset; }
    // The scale applied to the game rectangle to fit it to the screen.
    double appliedScale() const { return _appliedScale; }
    // How far, in game units, the screen reaches left of and above the game rectangle (0 or less).
    const platform::display::Point& offsetForFullScreen() const { return _offsetForFullScreen; }

    const std::shared_ptr<ViewPortLayer>& bgContainer() const { return _layersList[0]; }
    const std::shared_ptr<ViewPortLayer>& gameContainer() const { return _layersList[1]; }
    const std::shared_ptr<ViewPortLayer>& gameOverlay() const { return _layersList[2]; }
    const std::shared_ptr<ViewPortLayer>& hudContainer() const { return _layersList[3]; }
    const std::shared_ptr<ViewPortLayer>& popupContainer() const { return _layersList[4]; }
    const std::shared_ptr<ViewPortLayer>& tooltipContainer() const { return _layersList[5]; }
    const std::shared_ptr<ViewPortLayer>& topMostContainer() const { return _layersList[6]; }
    const std::shared_ptr<ViewPortLayer>& debugLayer() const { return _layersList[7]; }
    const std::array<std::shared_ptr<ViewPortLayer>, 8>& layers() const { return _layersList; }

    const std::shared_ptr<FlashSprite>& container(nsTorvik) const { return _container; }
    // Null when no GPU container was given.
    std::shared_ptr<GpuSprite> gpuBGContainer() const { return _gpuBGContainer; }
    std::shared_ptr<GpuSprite> gpuGameContainer() const { return _gpuGameContainer; }
    const std::shared_ptr<GpuSprite>& gpuContainer() const { return _gpuContainer; }

    int gpuLayerDisableCount() const { return _gpuLayerDisableCount; }
    // The GPU layer takes touches exactly while the count is below 1; the count never stays below 0.
    void setGpuLayerDisableCount(int count);

protected:
    // The display state changed: re-centre the viewport on the stage and redraw the clip.
    void fullscreenEventListener(platform::events::Event& event);

    std::weak_ptr<platform::display::Stage> _stage;
    std::shared_ptr<FlashSprite> _container;
    std::shared_ptr<platform::display::Shape> _mask;
    std::array<std::shared_ptr<ViewPortLayer>, 8> _layersList;
    std::shared_ptr<GpuSprite> _gpuContainer;
    platform::display::Rectangle _screenResolution, _gameResolution;
    platform::display::Point _offset;
    double _appliedScale = 1;
    platform::display::Point _offsetForFullScreen;
    double _zoom = 1;
    unsigned _zoomStep = 0;
    static inline platform::display::Rectangle _maskRect;

private:
    void build(const std::shared_ptr<GpuSprite>& gpuContainer, Rect gameResolution, Rect screenResolution,
               bool addOverlayMask);

    std::shared_ptr<GpuSprite> _gpuBGContainer, _gpuGameContainer;
    int _gpuLayerDisableCount = 0;
};

}  // namespace core
