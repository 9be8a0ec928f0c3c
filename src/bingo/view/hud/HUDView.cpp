/*
 * Creates the top bar and, when showLeft is set, both side columns in the view port's layers, then
 * scales them for full screen. The columns are initialised here, while the top bar is only created
 * and attached. Without a view port nothing is built, so later calls test for null.
 */
#include "bingo/view/hud/HUDView.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"

namespace bingo {

HUDView::HUDView(std::shared_ptr<VOHUDCreate> vo) : _vo(vo ? std::move(vo) : std::make_shared<VOHUDCreate>()) {}

void HUDView::init(const std::shared_ptr<core::AssetsClassPool>& pool, const std::shared_ptr<core::ViewPort>& viewPort,
                   const std::shared_ptr<BingoPlayer>& player) {
    if (!viewPort) return;
    const auto& layer = viewPort->hudContainer();
    _top = std::make_shared<HUDTopView>(_vo);
    layer->top->addChild(_top);
    if (_vo->showLeft) {
        const bool guest = player && player->isGuest();
        _left = std::make_shared<HUDLeftView>(_vo);
        layer->left->addChild(_left);
        _left->init(pool);
        _left->hideIconsForGuest(guest);
        _right = std::make_shared<HUDRightView>(_vo, guest);
        layer->right->addChild(_right);
        _right->init(pool);
    }
    // Runs last, since it reads the right column's width and moves what has been built.
    stretchForFullScreen(viewPort->offsetForFullScreen().x);
}

double HUDView::fullScreenScale(double ox) {
    const double width = UILayout::getPos(UILayoutKeys::RESOLUTION).value_or(platform::display::Point{1024, 768}).x;
    if (ox >= 0 || width <= 0) return 1;
    // A negative offset counts on both sides: width 1024 with ox -100 gives 1224 / 1024, rounded
    // to 1.2.
    return std::round((width - 2 * ox) / width * 100) / 100;
}

void HUDView::stretchForFullScreen(double ox) {
    if (ox >= 0) return;
    const double s = fullScreenScale(ox);
    if (_top) {
        _top->setScale(s);
        _top->setX(_top->x() + ox);
    }
    if (!_vo->showLeft) return;
    if (_left) _left->setScale(s);
    if (_right) {
        _right->setScale(s);
        // The column's growth is offset by moving it left and down: scale 1.2 and a width of 100
        // shift it by 20, from 935,100 to 915,120.
        const double shift = (s - 1) * std::max(1.0, _right->width());
        _right->setX(_right->x() - shift);
        _right->setY(_right->y() + shift);
    }
}

void HUDView::initWatchAdBtn(const std::string& assetUrl) {
    if (_vo->showLeft && _left) _left->initWatchAdButton(assetUrl);
}

void HUDView::initPromoBtn(const std::string& assetId, const std::string& desc, const std::string& title) {
    if (_right) _right->initPromoBtn(assetId, desc, title);
}

void HUDView::cleanUp() {
    if (_top) _top->cleanUp();
    if (_left) _left->cleanUp();
    if (_right) _right->cleanUp();
    _top = nullptr;
    _left = nullptr;
    _right = nullptr;
    BingoView::cleanUp();
}

}  // namespace bingo
