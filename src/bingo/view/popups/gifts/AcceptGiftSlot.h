#pragma once

#include <memory>
#include <vector>

#include "bingo/vo/popups/PopupVOGiftsAccept.h"
#include "core/view/FlashSprite.h"
#include "platform/art/ArtClass.h"
#include "platform/display/SimpleButton.h"

namespace bingo {

// One kind's row of the accept tab: its icon, the group's message, the senders' pictures and the
// accept button (disabled and grey while the day's allowance is 0).
class AcceptGiftSlot : public core::FlashSprite {
public:
    static constexpr const char* ACCEPT_ALL = "AcceptGiftSlot.acceptAll";

    AcceptGiftSlot(const platform::art::ArtClassPtr& slotClass, int iconFrame,
                   std::shared_ptr<PopupVOGiftsAccept> group);

    void refresh();
    const std::shared_ptr<PopupVOGiftsAccept>& data() const { return _group; }
    std::size_t pictureCount() const { return _pictures.size(); }
    const std::shared_ptr<platform::display::SimpleButton>& acceptBtn() const { return _acceptBtn; }
    void cleanUp() override;

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _art;
    std::shared_ptr<PopupVOGiftsAccept> _group;
    std::shared_ptr<platform::display::SimpleButton> _acceptBtn;
    platform::events::ListenerId _acceptListener = 0;
    std::vector<platform::display::DisplayObjectPtr> _pictures;
};

}  // namespace bingo
