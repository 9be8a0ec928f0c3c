#pragma once

#include "bingo/view/popups/ads/PopupAd.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

class Reward;

// Offers the first reward of the entry in full for watching an advert, or half of it at once.
// The half is what the back end pays for the choice, and what the popup shows.
class PopupAdType1 : public PopupAd, private core::nsModelSetter::Open {
public:
    void setAdDisplay(const platform::display::DisplayObjectPtr& display) override;

    // The whole half of a quantity, as it is paid: 25 gives 12.
    static int halfOf(int qty) { return qty / 2; }

protected:
    void closeBtnClickListener(platform::events::Event& click) override;

private:
    void watch();
    std::shared_ptr<Reward> firstReward() const;
    platform::Value choiceParams(int reward) const;

    bool _chosen = false;
    platform::events::ListenerId _watchListener = 0;
};

}  // namespace bingo
