#pragma once

#include <memory>
#include <vector>

#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/utils/Tweener.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The bomb room's collection: the items won so far as a board of up to 48 pictures, one claim
// button per level on the slot of the count that completes it, and a wave of blasts over the
// whole board when the last level is claimed.
class SplRoom07Collection : public PopupCollection {
public:
    static constexpr int BOARD_ROWS = 6;
    static constexpr int BOARD_COLUMNS = 8;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    const std::vector<platform::display::DisplayObjectPtr>& itemsList() const { return _itemsList; }
    const std::vector<std::shared_ptr<platform::display::SimpleButton>>& claimBtns() const { return _claimBtns; }
    const platform::display::DisplayObjectPtr& glow() const { return _glow; }

protected:
    void showCollectionComplete() override;

private:
    void pulse(const platform::display::DisplayObjectPtr& item);
    double slotX(int column) const;
    double slotY(int row) const;

    std::vector<platform::display::DisplayObjectPtr> _itemsList;
    std::shared_ptr<platform::display::DisplayObjectContainer> _container;
    std::vector<std::shared_ptr<platform::display::SimpleButton>> _claimBtns;
    std::vector<platform::events::ListenerId> _claimListeners;
    platform::display::DisplayObjectPtr _glow;
    platform::Value _assetAnimGlow = platform::Value(nullptr);
    std::vector<platform::tween::TweenPtr> _delays;
    std::vector<std::shared_ptr<core::Tweener>> _tweeners;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
