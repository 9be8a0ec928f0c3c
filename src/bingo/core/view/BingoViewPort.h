#pragma once

#include <memory>
#include <string>

#include "core/view/ViewPort.h"
#include "platform/display/BitmapData.h"

namespace bingo {

// The game's viewport: the framework viewport with the lobby and room backgrounds on the GPU
// layer (widened over the screen's side bands), the report-issue button on the debug layer, and
// the issue screenshot (a small JPEG as Base64 text, with player pictures left out).
class BingoViewPort : public core::ViewPort {
public:
    static std::shared_ptr<BingoViewPort>
    create(const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
           const std::shared_ptr<core::GpuSprite>& gpuContainer, const std::shared_ptr<platform::display::Stage>& stage,
           Rect gameResolution = std::nullopt, Rect screenResolution = std::nullopt, bool addOverlayMask = true);

    BingoViewPort(const std::shared_ptr<core::GpuSprite>& gpuContainer,
                  const std::shared_ptr<platform::display::Stage>& stage, Rect gameResolution = std::nullopt,
                  Rect screenResolution = std::nullopt, bool addOverlayMask = true);

    // Shows the lobby background, made from the first source given and reused on every later call.
    void addLobbyBg(const platform::display::DisplayObjectPtr& source = nullptr);
    // Shows a new room background; the previous room background is cleaned up.
    void addRoomBg(const platform::display::DisplayObjectPtr& source);
    void addReportBtn(const std::shared_ptr<core::FlashSprite>& button);

    std::string getScreenShotBase64(int width, int quality = 90, bool blur = false);
    // A width of 0 or less keeps the screen's pixel size.
    platform::display::BitmapDataPtr getScreenshotToReportIssue(int width = -1, bool blur = false);

    const std::shared_ptr<core::GpuSprite>& bingoBgContainer() const { return _bingoBgContainer; }

private:
    std::shared_ptr<core::GpuSprite> makeBackground(const platform::display::DisplayObjectPtr& source) const;
    void clearBackground();

    std::shared_ptr<core::GpuSprite> _bingoBgContainer;
    std::shared_ptr<core::GpuSprite> _lobbyBG;
    std::shared_ptr<core::GpuSprite> _roomBG;
};

}  // namespace bingo
