#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/utils/Tweener.h"
#include "platform/display/SimpleButton.h"

namespace bingo {

// The dig-blocks room's collection: four treasure boxes, one a level, each with the pounds
// carried toward it, its reward and its claim. After a round that won pounds the current box
// glows, pulses and counts up to its new total.
class SplRoom08Collection : public PopupCollection {
public:
    static constexpr int BOXES = 4;
    static constexpr double PULSE_STEP = 0.5;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    // The count a box shows ("15/50" and the unit text).
    std::string countText(int box) const;
    bool counting() const { return !_tweeners.empty() && !_countedUp; }

private:
    void showBox(int box);
    void glowNewPounds();
    int row(int box, int column) const;
    void writeCount(int box, int count);

    int _newPounds = 0;
    bool _countedUp = false;
    std::vector<std::shared_ptr<core::Tweener>> _tweeners;
    std::vector<std::pair<std::weak_ptr<platform::display::SimpleButton>, platform::events::ListenerId>>
        _rewardListeners;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
