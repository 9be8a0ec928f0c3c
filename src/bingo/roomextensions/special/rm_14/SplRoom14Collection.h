#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/utils/Tweener.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The rocket room's collection: three level rows of five items with the player's count of
// each, a reward, a share box and a claim per row. After a round that won an item, a big copy
// of it glows, flies into its slot and the slot's count pulses up.
class SplRoom14Collection : public PopupCollection {
public:
    static constexpr int LEVELS = 3;
    static constexpr int ITEMS = 5;
    static constexpr double FLY_DELAY = 1;
    static constexpr double FLY_TIME = 1;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    // The count label of item k (1-5) in level row L (1-3): its text and frame.
    std::string labelText(int row, int item) const;
    int labelFrame(int row, int item) const;
    const std::shared_ptr<platform::display::MovieClip>& icon(int row, int item) const;
    // The big icon of the fly-in while it is shown.
    const std::shared_ptr<platform::display::MovieClip>& flyingIcon() const { return _flying; }

private:
    void showRow(int row);
    void addNewCollItem(int item);
    int level(int row, int column) const;
    int countOf(int item) const;
    std::shared_ptr<platform::display::MovieClip> newClip(const char* key) const;
    void after(double seconds, std::function<void()> step);

    int _newItem = 0;
    std::array<std::array<std::shared_ptr<platform::display::MovieClip>, ITEMS>, LEVELS> _icons{};
    std::array<std::array<std::shared_ptr<platform::display::MovieClip>, ITEMS>, LEVELS> _labels{};
    std::shared_ptr<platform::display::MovieClip> _flying;
    std::vector<std::shared_ptr<core::Tweener>> _tweeners;
    std::vector<platform::tween::TweenPtr> _delays;
    std::vector<std::pair<std::weak_ptr<platform::display::SimpleButton>, platform::events::ListenerId>>
        _rewardListeners;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
