/*
 * Cycles through ready-made pattern drawings on top of a piece of art. The constructor builds the
 * drawings and takes the first step; each step swaps the one drawing held by _container and books
 * the next delayed call, until cleanUp or the destructor kills it.
 */
#include "bingo/view/pattern/PatternAnimation.h"

#include "bingo/utils/BingoUtils.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

PatternAnimation::PatternAnimation(const std::shared_ptr<platform::display::DisplayObject>& background,
                                   const std::vector<double>& values, const std::vector<std::vector<int>>& patterns,
                                   double period, int rows, std::uint32_t colour,
                                   const std::vector<std::uint32_t>& colours)
    : _container(std::make_shared<core::FlashSprite>()),
      _period(period) {
    // The widget takes over the art's position and the art moves to its origin, so art at (40, 25)
    // still appears at (40, 25).
    if (background) {
        setX(background->x());
        setY(background->y());
        background->setX(0);
        background->setY(0);
        addChild(background);
    }
    addChild(_container);
    // A short values list reads as zeros instead of running past its end.
    auto value = [&values](std::size_t i) { return i < values.size() ? values[i] : 0.0; };
    for (const auto& cells : patterns) {
        if (cells.size() == 1) continue;
        auto drawing = BingoUtils::createPatten(cells, value(0), value(3), value(4), rows, colour, colours);
        drawing->setX(value(1));
        drawing->setY(value(2));
        _drawings.push_back(drawing);
    }
    step();
    if (background) BingoUtils::addDisplayOverlay(*this, *background);
}

std::shared_ptr<PatternAnimation> PatternAnimation::over(const std::shared_ptr<platform::display::DisplayObject>& art,
                                                         const std::vector<double>& values,
                                                         const std::vector<std::vector<int>>& patterns, double period,
                                                         int rows, std::uint32_t colour) {
    if (!art) return nullptr;
    auto* parent = art->parent();
    // The index has to be read before the widget is made, because the constructor's addChild takes
    // the art out of this parent.
    const int index = parent ? parent->getChildIndex(art) : -1;
    auto widget = std::make_shared<PatternAnimation>(art, values, patterns, period, rows, colour);
    widget->setName(art->name());
    if (parent && index >= 0) parent->addChildAt(widget, static_cast<std::size_t>(index));
    return widget;
}

void PatternAnimation::step() {
    if (_cleaned || _drawings.empty()) return;
    // With three drawings the index runs -1, 0, 1, 2, 0; at -1 there is nothing to remove yet.
    if (_index >= 0) _container->removeChild(_drawings[static_cast<std::size_t>(_index)]);
    _index = (_index + 1) % static_cast<int>(_drawings.size());
    _container->addChild(_drawings[static_cast<std::size_t>(_index)]);
    std::weak_ptr<int> alive = _alive;
    // Each step books just one successor, so killing _next ends the whole chain.
    _next = platform::tween::TweenEngine::shared().delayedCall(_period, [this, alive] {
        if (!alive.expired()) step();
    });
}

PatternAnimation::~PatternAnimation() {
    if (_next) _next->kill();
}

void PatternAnimation::scalePatterns(double scale) {
    // Only the drawings scale; the background art keeps its size.
    _container->setScaleX(scale);
    _container->setScaleY(scale);
}

void PatternAnimation::cleanUp() {
    if (_cleaned) return;
    // Set before the teardown so that step() returns at once and a second cleanUp does nothing.
    _cleaned = true;
    if (_next) _next->kill();
    _next = nullptr;
    FlashSprite::cleanUp();
}

}  // namespace bingo
