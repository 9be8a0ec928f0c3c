#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/view/FlashSprite.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The room's patterns one after another on a piece of art: the widget takes the art's place in
// its parent, shows the next drawing every period and is covered by a near-transparent layer so
// that a tap anywhere on it reaches it (its callers use it as the pattern button).
class PatternAnimation : public core::FlashSprite {
public:
    // What each pattern button shows every pattern for, in seconds.
    static constexpr double PERIOD = 0.5;

    // values: radius, x, y, column step, row step of the drawings; patterns: each pattern's cells
    // (single-cell lists are left out); period in seconds.
    PatternAnimation(const std::shared_ptr<platform::display::DisplayObject>& background,
                     const std::vector<double>& values, const std::vector<std::vector<int>>& patterns, double period,
                     int rows, std::uint32_t colour, const std::vector<std::uint32_t>& colours = {});

    ~PatternAnimation() override;

    // A new widget in the art's place in its parent, with the art inside it and the art's name, so
    // that what looked the art up by name finds the widget; null without art.
    static std::shared_ptr<PatternAnimation> over(const std::shared_ptr<platform::display::DisplayObject>& art,
                                                  const std::vector<double>& values,
                                                  const std::vector<std::vector<int>>& patterns, double period,
                                                  int rows, std::uint32_t colour);

    void scalePatterns(double scale);
    std::size_t drawingCount() const { return _drawings.size(); }
    // The drawing on show, -1 before the first step.
    int shownIndex() const { return _index; }
    void cleanUp() override;

private:
    void step();

    std::shared_ptr<core::FlashSprite> _container;
    std::vector<std::shared_ptr<core::FlashSprite>> _drawings;
    double _period;
    int _index = -1;
    platform::tween::TweenPtr _next;
    bool _cleaned = false;
    // Gone with the widget, so that a step due after it finds nothing to do.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo
