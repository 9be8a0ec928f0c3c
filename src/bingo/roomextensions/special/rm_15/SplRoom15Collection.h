#pragma once

#include <map>
#include <memory>
#include <vector>

#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/utils/Tweener.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The plane room's collection: one suitcase per level that fills with the souvenirs of the
// level's continents. Souvenirs won in the last game show one second after it opens, glowing
// and pulsing; the claim takes the level's reward once it is complete.
class SplRoom15Collection : public PopupCollection {
public:
    static constexpr int SUITCASES = 3;
    static constexpr double REVEAL_DELAY = 1;
    static constexpr double PULSE_GROW = 0.25;
    static constexpr double PULSE_SETTLE = 0.5;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    // Suitcase n (1-3), its shadow, and souvenir j of it.
    std::shared_ptr<platform::display::DisplayObjectContainer> suitcase(int n) const;
    platform::display::DisplayObjectPtr shadow(int n) const;
    platform::display::DisplayObjectPtr souvenir(int n, int j) const;
    // The souvenirs revealed so far, by item id.
    const std::vector<int>& revealed() const { return _revealed; }

private:
    void showSuitcase(int n);
    void reveal();
    void pulse(const platform::display::DisplayObjectPtr& item);
    int mandatory() const;
    int countOf(int item) const;
    void after(double seconds, std::function<void()> step);

    std::map<int, int> _won;
    std::vector<int> _revealed;
    std::vector<std::shared_ptr<core::Tweener>> _tweeners;
    std::vector<platform::tween::TweenPtr> _delays;
    std::weak_ptr<platform::display::SimpleButton> _claimBtn;
    platform::events::ListenerId _claimListener = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
