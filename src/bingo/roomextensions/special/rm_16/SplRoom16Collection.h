#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bingo/view/popups/profile/PopupCollection.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The gems-and-baskets room's collection: a path of numbered points walked by a ghost, each
// level's goal a point marked by a pumpkin and its reward. After a round that won gems they fly
// onto the next points one by one, then the ghost walks over them; reaching the level's count
// completes the level. Nothing moves past the path's last point.
class SplRoom16Collection : public PopupCollection {
public:
    static constexpr double START_DELAY = 1;
    static constexpr double STEP_TIME = 1;
    static constexpr double GEM_FROM_X = 401.3, GEM_FROM_Y = 213.5, GEM_FROM_W = 217.8, GEM_FROM_H = 218.75;
    static constexpr double GEM_SIZE = 24, GEM_DX = -12, GEM_DY = -24;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    // The source of the gems' frames: a number from 0 to below 1.
    void setRandomSource(std::function<double()> random) { _random = std::move(random); }

    int start() const { return _start; }
    // The gems the animation shows (0 when nothing moves).
    int gemsToShow() const { return _count; }
    int stepsWalked() const { return _walked; }
    bool closeEnabled() const;
    platform::display::DisplayObjectPtr ghost() const;
    platform::display::DisplayObjectPtr pathPoint(int n) const;
    platform::display::DisplayObjectPtr pumpkin(int level) const;
    platform::display::DisplayObjectPtr reward(int level) const;
    const std::vector<std::shared_ptr<platform::display::MovieClip>>& gems() const { return _gems; }

private:
    int levelCount(int level, int index) const;
    void flyGem(int k);
    void walk(int k);
    void keep(platform::tween::TweenPtr tween);
    bool alive() const;

    std::function<double()> _random;
    int _level = 1;
    int _required = 0;
    int _maxRequired = 0;
    int _start = 0;
    int _count = 0;
    int _walked = 0;
    std::vector<std::shared_ptr<platform::display::MovieClip>> _gems;
    std::vector<platform::tween::TweenPtr> _tweens;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
