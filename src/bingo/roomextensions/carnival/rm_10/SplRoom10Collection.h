#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/utils/Tweener.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The carnival rooms' balloon collection: a teddy bear floats on one balloon for each carnival
// bingo still to win at the level. Balloons the last game won burst a second after the popup
// opens, each with a small blast; when the last one bursts the teddy drops into the boy's arms
// and the congratulation panel shows the pot, which the claim takes. The week's countdown shows
// below; when it runs out the player model has already reset the collection, and the popup
// opens again on the fresh data.
class SplRoom10Collection : public PopupCollection {
public:
    static constexpr int SLOTS = 24;
    static constexpr double BURST_DELAY = 1;
    static constexpr double GLOW_DELAY = 0.75;
    static constexpr double GROW = 0.5;
    static constexpr double SHRINK = 0.25;
    static constexpr double FADE_IN = 0.15;
    static constexpr double FADE_OUT = 0.25;
    static constexpr double BOB_DOWN = 0.5;
    static constexpr double BOB_UP = 0.75;
    static constexpr double BOB_DISTANCE = 20;
    static constexpr double BOY_X = 491.05;
    static constexpr double BOY_Y = 592.85;
    static constexpr const char* BLAST_SCRIPT = "balloon_blast";
    static constexpr const char* BOY_SCRIPT = "balloon_boy";

    // The frame (colour) of balloon k, 1 to 24.
    static int colourFrame(int k);
    // The countdown as the popup writes it.
    static std::string timeLeftText(double ms);

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void updateTimeLeftForCollectionReset(double ms);
    // The week ended while the popup was open: the player model has reset the balloons, so the
    // popup opens again on them.
    void closeCall();
    void cleanUp() override;

    // Balloon or thread k of the floating bunch, or of the next level's preview.
    std::shared_ptr<platform::display::MovieClip> balloon(int k, bool preview = false) const;
    platform::display::DisplayObjectPtr thread(int k, bool preview = false) const;
    int floating() const { return _total - _burst; }
    int burst() const { return _burst; }
    const std::shared_ptr<core::ScriptAnimator>& boyTeddy() const { return _boy; }
    int blastsPlayed() const { return _blastsPlayed; }
    bool claimable() const { return _claimable; }

private:
    void buildScene(int total, int burstSoFar, int next);
    void burstBalloons(int count, bool levelOver);
    void blastEnded(bool levelOver);
    void bob();
    void makeBoy();
    void glowCollected(const std::string& text);
    void showCongratulations(bool allDone, int pot);
    void after(double seconds, std::function<void()> step);
    std::shared_ptr<platform::display::DisplayObjectContainer> child(const std::string& name) const;
    platform::Value scriptOf(const char* name) const;

    int _total = 0;
    int _burst = 0;
    int _nextToBurst = 0;
    int _blastsPlayed = 0;
    bool _claimable = false;
    std::shared_ptr<core::ScriptAnimator> _boy;
    std::shared_ptr<platform::display::Sprite> _bobber;
    std::vector<std::shared_ptr<core::ScriptAnimator>> _blasts;
    std::vector<std::shared_ptr<core::Tweener>> _tweeners;
    std::vector<platform::tween::TweenPtr> _delays;
    std::weak_ptr<platform::display::SimpleButton> _claimBtn;
    platform::events::ListenerId _claimListener = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
