#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/view/room/buycard/BuyCardView.h"
#include "core/ns/nsViewSetter.h"

namespace platform::display {
class MovieClip;
}

namespace bingo {

// The tournament's buy-card screen: one state clip whose button leads through a tournament
// (enter free or paid, play each round, wait for it, collect the reward), beside the points of
// the three rounds, the five point slabs with their rewards and the countdown to the next free
// entry. The card-count and waiting panels of other rooms never show.
class TrnRoomType1BuyCard : public BuyCardView, private core::nsViewSetter::Open {
public:
    static constexpr int BUY_STATE_ENTER_FREE = 0;
    static constexpr int BUY_STATE_ENTER_PAID = 1;
    static constexpr int BUY_STATE_RESUME = 2;
    static constexpr int BUY_STATE_WAITING_FOR_GAME = 3;
    static constexpr int BUY_STATE_COLLECT_REWARD = 4;
    // The share request a collected reward offers.
    static constexpr const char* VIRAL_TOURNAMENT_WON = "19";

    void init(const std::shared_ptr<core::AssetsClassPool>& assetsClassPool,
              const std::shared_ptr<core::LocaleXML>& localeXML, int totalCardsAllowed, int cardCost,
              const std::shared_ptr<RoomModel>& roomModel) override;
    void setBuyState(core::nsViewSetter, int state, const std::string& text = "", int icon = 0, bool enabled = true);
    // Index -1 is the total, 0 to 2 the rounds; points not above 0 show "---".
    void setRoundPoints(core::nsViewSetter, int index, std::int64_t points);
    void setPointsSlabs(core::nsViewSetter, const std::vector<std::int64_t>& thresholds,
                        const std::vector<std::shared_ptr<RewardData>>& rewards);
    void updateFreeEntryTimer(core::nsViewSetter, double ms);
    void updateShareCheck(core::nsViewSetter, bool isGuest) { _isGuest = isGuest; }
    void setState(int state) override;
    void buyCardSuccess(int cards) override;
    void addRoomLogo(const platform::display::DisplayObjectPtr& logo) override;
    void cleanUp() override;

    int buyState() const { return _buyState; }
    std::shared_ptr<platform::display::MovieClip> statesClip() const;
    // The state clip's button on its current frame.
    platform::display::DisplayObjectPtr stateButton() const;
    std::string stateText() const;
    std::string text(const char* name) const;
    // The slab row i (0 to 4).
    std::shared_ptr<platform::display::DisplayObjectContainer> slabRow(int index) const;

    // Fills the five slab rows of a panel with their thresholds and rewards.
    static void fillSlabRows(const platform::display::DisplayObjectPtr& panel,
                             const std::vector<std::int64_t>& thresholds,
                             const std::vector<std::shared_ptr<RewardData>>& rewards);

private:
    void stateClicked();
    void detachButton();
    void shareClicked();

    int _buyState = -1;
    bool _isGuest = false;
    platform::display::DisplayObjectPtr _button;
    std::shared_ptr<platform::display::MovieClip> _buttonClip;
    platform::events::ListenerId _buttonListener = 0;
    platform::display::DisplayObjectPtr _share;
    platform::events::ListenerId _shareListener = 0;
    platform::display::DisplayObjectPtr _infoBtn;
    platform::events::ListenerId _infoListener = 0;
};

}  // namespace bingo
