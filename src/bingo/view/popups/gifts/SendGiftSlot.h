/*
 * Declares the slot that the send tab creates for each reward kind. The slot knows nothing of
 * posting: it announces a press through an event, and its owner reads rewardId to learn which kind
 * was meant.
 */
#pragma once

#include <memory>
#include <string>

#include "core/classes/gamesettings/LocaleXML.h"
#include "core/view/FlashSprite.h"
#include "platform/art/ArtClass.h"
#include "platform/display/SimpleButton.h"

namespace bingo {

// One kind of the send tab: its icon, its text and the send button (the request button stays
// hidden).
class SendGiftSlot : public core::FlashSprite {
public:
    // The events carry no data, so a listener must know which slot it was attached to.
    static constexpr const char* SEND_CLICK = "SendGiftSlot.sendClick";
    static constexpr const char* REQUEST_CLICK = "SendGiftSlot.requestClick";

    SendGiftSlot(const platform::art::ArtClassPtr& slotClass, int iconFrame, std::string rewardId,
                 const std::string& text, const std::shared_ptr<core::LocaleXML>& localeXML);

    const std::string& rewardId() const { return _rewardId; }
    // Null when the art has no button named "sendBtn".
    const std::shared_ptr<platform::display::SimpleButton>& sendBtn() const { return _sendBtn; }
    void cleanUp() override;

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _art;
    std::string _rewardId;
    // Both point into the children of _art and may be null.
    std::shared_ptr<platform::display::SimpleButton> _sendBtn, _requestBtn;
    platform::events::ListenerId _sendListener = 0, _requestListener = 0;
};

}  // namespace bingo
