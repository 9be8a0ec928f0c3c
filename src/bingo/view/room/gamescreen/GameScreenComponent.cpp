/*
 * Gives each component a backdrop that lives outside it, plus helpers to create art and to find
 * the enclosing screen. The backdrop copies the component's position once, so set that position
 * before drawBgShape, and move both together afterwards.
 */
#include "bingo/view/room/gamescreen/GameScreenComponent.h"

#include <cmath>

#include "bingo/view/room/gamescreen/GameScreenView.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/art/ArtClass.h"

namespace bingo {

void GameScreenComponent::drawBgShape(core::nsViewSetter, double width, double height) {
    const double w = std::floor(width), h = std::floor(height);
    // Written as a negated test so that NaN is refused too. A width of 0.9 floors to 0 and is
    // logged, with no new shape made.
    if (!(w > 0) || !(h > 0)) {
        logError(
            platform::Value("a backdrop of " + std::to_string(w) + " x " + std::to_string(h) + " cannot be drawn"));
        return;
    }
    _bgShape = std::make_shared<platform::display::Shape>();
    auto& g = _bgShape->graphics();
    g.beginFill(0x000000, 1);
    // The corner size follows the shorter side: 200 x 100 gives 8.
    g.drawRoundRect(0, 0, w, h, std::min(w, h) * 0.08);
    g.endFill();
    _bgShape->setAlpha(0.4);
    _bgShape->setX(x());
    _bgShape->setY(y());
}

void GameScreenComponent::init(core::nsViewSetter, const std::shared_ptr<core::AssetsClassPool>&, const InitData&) {}

platform::display::DisplayObjectPtr GameScreenComponent::createArt(const std::shared_ptr<core::AssetsClassPool>& pool,
                                                                   const char* key) {
    auto cls = pool ? pool->getAsset(key) : nullptr;
    return cls ? cls->create() : nullptr;
}

int GameScreenComponent::fullScreenOffset() const {
    for (const auto* at = parent(); at; at = at->parent())
        if (const auto* screen = dynamic_cast<const GameScreenView*>(at)) return screen->fullScreenOffset();
    return 0;
}

void GameScreenComponent::cleanUp() {
    // The backdrop is not a child of this component, so it has to be taken out of its own parent
    // here.
    if (_bgShape && _bgShape->parent()) _bgShape->parent()->removeChild(_bgShape);
    _bgShape.reset();
    BingoView::cleanUp();
}

}  // namespace bingo
