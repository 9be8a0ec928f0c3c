#pragma once

#include <memory>
#include <vector>

#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/utils/Tweener.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The gift-walker room's collection: 80 decorations on a tree that fill up one by one, one for
// each item owned, beside a count out of 80. Items won in the round just ended pop in together
// a moment after the popup opens, and the count then moves up to the new total.
class SplRoom11Collection : public PopupCollection {
public:
    static constexpr int SLOTS = 80;
    static constexpr double NEW_ITEMS_DELAY = 1;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    // "count/80", the count kept within 0..80.
    static std::string counterText(int count);
    std::string shownCount() const;
    int itemCount() const { return _count; }
    int newItems() const { return _newItems; }

protected:
    void showNewItems();
    void glowAnim();

private:
    platform::display::DisplayObjectPtr slot(int number) const;

    int _count = 0;
    int _newItems = 0;
    std::vector<platform::tween::TweenPtr> _delays;
    std::vector<std::shared_ptr<core::Tweener>> _tweeners;
    std::vector<platform::events::ListenerId> _rewardListeners;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
