#pragma once

#include <memory>
#include <vector>

#include "bingo/view/popups/gifts/AcceptGiftSlot.h"
#include "bingo/view/popups/gifts/PopupGiftTab.h"
#include "bingo/vo/popups/PopupVOGiftsAccept.h"
#include "platform/display/TextField.h"

namespace bingo {

// The accept tab: one slot per kind that has gifts, in the fixed kind order. A slot's accept
// press goes out as ACCEPT_ALL with the slot's group. Without a slot the tab says so.
class PopupGiftTabAccepting : public PopupGiftTab {
public:
    static constexpr const char* ACCEPT_ALL = "PopupGiftTabAccepting.acceptAll";
    // The slide of the slots below an accepted one.
    static constexpr double SLIDE_SECONDS = 0.2;

    PopupGiftTabAccepting() = default;
    PopupGiftTabAccepting(platform::art::ArtClassPtr slotClass,
                          std::vector<std::shared_ptr<PopupVOGiftsAccept>> groups);

    bool hasItemsToAccept() const;
    // Takes away the slot of the group's kind and slides the others up.
    void updateSlot(const PopupVOGiftsAccept& group);
    const std::vector<std::shared_ptr<AcceptGiftSlot>>& slots() const { return _slots; }
    // The text shown while no slot is left.
    void setEmptyText(const std::string& text);
    const std::shared_ptr<platform::display::TextField>& emptyText() const { return _emptyText; }
    void cleanUp() override;

private:
    void showEmptyText();

    std::vector<std::shared_ptr<PopupVOGiftsAccept>> _groups;
    std::shared_ptr<platform::display::TextField> _emptyText;
    std::vector<std::shared_ptr<AcceptGiftSlot>> _slots;
    std::vector<platform::events::ListenerId> _slotListeners;
};

}  // namespace bingo
