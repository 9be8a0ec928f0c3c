#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/utils/Tweener.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The collection popup of the special rooms whose collection screen is five item slots in a row,
// each with its count and a tick. Items just won glow and count up from their count before the
// round. A level with fewer than five items leaves the other slots empty.
class SplRoomCollectionType1 : public PopupCollection {
public:
    static constexpr int SLOTS = 5;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    // Slots whose glow has been started, from 1.
    const std::vector<int>& glowingSlots() const { return _glowingSlots; }

protected:
    // Builds the screen from the first of the classes; a room that changes the data first
    // overrides it and runs the base afterwards.
    virtual void assetListener(const std::vector<std::string>& names, const std::vector<platform::Value>& classes);

    std::vector<std::string> _linkagesNames = {"collection"};
    std::string _msgIdTitle;
    std::string _msgIdDesc;

private:
    void showSlot(int slot, const PopupVOProfileCollectionItem* item, int won);
    void glow(int slot, int itemIndex);
    void later(double seconds, std::function<void()> step);
    void chain(const platform::display::DisplayObjectPtr& target, const std::vector<double>& alphas,
               std::function<void()> done = {});

    std::vector<int> _glowingSlots;
    std::vector<platform::tween::TweenPtr> _delays;
    std::vector<std::shared_ptr<core::Tweener>> _tweeners;
    platform::events::ListenerId _claimListener = 0;
    std::shared_ptr<platform::display::SimpleButton> _claimBtn;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
