#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/view/FlashSprite.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Tween.h"
#include "rules/special/DigBlocksRules.h"

namespace bingo {

// One block under a dig-blocks card: sand, stone or rock art that shows how far it is dug, with
// the digs it still needs on its counter. Stone and rock turn into sand art before their last
// digs; the last dig plays the break and the block goes.
class SandBlock : public core::FlashSprite {
public:
    using LoadedClasses = std::map<std::string, platform::Value>;
    static constexpr int TYPE_SAND = DigBlocksRules::TYPE_SAND;
    static constexpr int TYPE_STONE = DigBlocksRules::TYPE_STONE;
    static constexpr int TYPE_ROCK = DigBlocksRules::TYPE_ROCK;
    // The pause after a crack or break clip before the block changes.
    static constexpr double SETTLE_DELAY = 0.25;
    static constexpr double FRAME_RATE = 24;

    SandBlock(int kind, int digs, LoadedClasses loadedClasses);
    ~SandBlock() override;

    // One dig; onDone when it is complete (at once, or after its clip and pause).
    void dig(const std::function<void()>& onDone);
    // A round joined again: count digs already dug, shown at once.
    void resume(int count);
    void bringToFront();
    void showCounter();

    int digsLeft() const { return _digsLeft; }
    int numOfDigs() const { return _numOfDigs; }
    int displayType() const { return _displayType; }
    int type() const { return _type; }
    const std::shared_ptr<platform::display::MovieClip>& display() const { return _display; }

    void cleanUp() override;

private:
    void showArt(int art);
    void removeArt();
    void turnToSand();
    void writeCounter(bool visible);
    // The frame's third part when it is a clip: the crack or the break.
    std::shared_ptr<platform::display::MovieClip> frameClip() const;
    void playClip(const std::function<void()>& then);
    void later(double seconds, std::function<void()> fn);

    int _type;
    int _numOfDigs;
    int _digsLeft;
    int _displayType;
    std::shared_ptr<platform::display::MovieClip> _display;
    LoadedClasses _loadedClasses;
    std::vector<platform::tween::TweenPtr> _delays;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
