#pragma once

#include <memory>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/hud/HUDLeftView.h"
#include "bingo/view/hud/HUDRightView.h"
#include "bingo/view/hud/HUDTopView.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/view/ViewPort.h"

namespace bingo {

// The HUD's root: an empty sprite in the HUD layer that carries the mediator. Its three parts go
// into the layer's top, left and right anchors, which follow the real screen edges.
class HUDView : public BingoView {
public:
    explicit HUDView(std::shared_ptr<VOHUDCreate> vo = nullptr);

    void init(const std::shared_ptr<core::AssetsClassPool>& pool, const std::shared_ptr<core::ViewPort>& viewPort,
              const std::shared_ptr<BingoPlayer>& player);
    void initWatchAdBtn(const std::string& assetUrl);
    void initPromoBtn(const std::string& assetId, const std::string& desc, const std::string& title);
    const std::shared_ptr<VOHUDCreate>& vo() const { return _vo; }
    const std::shared_ptr<HUDTopView>& top() const { return _top; }
    const std::shared_ptr<HUDLeftView>& left() const { return _left; }
    const std::shared_ptr<HUDRightView>& right() const { return _right; }
    void cleanUp() override;

    // The top bar's stretch on a screen wider than 4:3 (1 otherwise), from the viewport's
    // full-screen offset x.
    static double fullScreenScale(double offsetX);

private:
    void stretchForFullScreen(double offsetX);

    std::shared_ptr<VOHUDCreate> _vo;
    std::shared_ptr<HUDTopView> _top;
    std::shared_ptr<HUDLeftView> _left;
    std::shared_ptr<HUDRightView> _right;
};

}  // namespace bingo
