#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bingo/core/view/BingoView.h"
#include "bingo/vo/popups/PopupVOAchievementsItem.h"
#include "platform/display/MovieClip.h"

namespace bingo {

// One achievement row; its art is handed in by the mediator once the row is on the stage.
class ProfileAchievementItem : public BingoView {
public:
    // random: a number from 0 (included) to 1 that picks the row's look.
    explicit ProfileAchievementItem(std::shared_ptr<PopupVOAchievementsItem> item = nullptr,
                                    std::vector<double> positions = {}, std::function<double()> random = {});

    void init(const std::shared_ptr<platform::display::MovieClip>& slot);
    const std::shared_ptr<platform::display::MovieClip>& display() const { return _slot; }

private:
    std::shared_ptr<PopupVOAchievementsItem> _item;
    std::vector<double> _positions;
    std::function<double()> _random;
    std::shared_ptr<platform::display::MovieClip> _slot;
};

}  // namespace bingo
