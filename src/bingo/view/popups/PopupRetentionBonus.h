#pragma once

#include <memory>
#include <vector>

#include "bingo/view/popups/BingoPopup.h"
#include "bingo/view/popups/RetentionBonusSlot.h"
#include "bingo/vo/popups/PopupVORetentionBonus.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// The come-back bonus: five day slots (the days before today collected, today lit, the days
// after it showing what they pay) and a claim button, the only way out. The reward is what the
// server answers it paid for today; the popup closes 2 s after the tick.
class PopupRetentionBonus : public BingoPopup, private core::nsModelSetter::Open {
public:
    static constexpr const char* ASSET_ID = "2102";

    void init();
    void cleanUp() override;

    const std::vector<std::shared_ptr<RetentionBonusSlot>>& slots() const { return _slots; }

protected:
    void claimBtnListener(platform::events::Event& event);

private:
    std::shared_ptr<PopupVORetentionBonus> data() const {
        return std::dynamic_pointer_cast<PopupVORetentionBonus>(_vo);
    }
    void classesLoaded(const platform::Value& names, const platform::Value& classes);
    void rewardPaid(const platform::Value& reply);
    void showRisingTexts(const std::shared_ptr<RewardData>& paid);
    void closeLater();

    std::vector<std::shared_ptr<RetentionBonusSlot>> _slots;
    std::shared_ptr<platform::display::SimpleButton> _claimBtn;
    platform::events::ListenerId _claimListener = 0;
    bool _claimed = false;
};

}  // namespace bingo
