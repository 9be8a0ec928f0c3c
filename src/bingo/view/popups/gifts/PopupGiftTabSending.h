#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/view/popups/gifts/PopupGiftTab.h"
#include "bingo/view/popups/gifts/SendGiftSlot.h"
#include "core/classes/gamesettings/LocaleXML.h"

namespace bingo {

// The send tab: one slot per kind, laid out centred as if there were four. A send press posts
// the social gift request "13" for that kind; the network's dialog picks the friends, and the tab
// then says how many friends the gift went to, or that it did not go.
class PopupGiftTabSending : public PopupGiftTab {
public:
    static constexpr const char* VIRAL_GIFT = "13";
    static constexpr int GIFT_MAX_COUNT = 100;
    static constexpr int LAID_OUT_FOR = 4;
    // Locale texts of the answer: sent to "%n%" friends, no friend plays yet, not sent.
    static constexpr const char* TXT_SENT = "4082";
    static constexpr const char* TXT_NO_FRIENDS = "4083";
    static constexpr const char* TXT_NOT_SENT = "4084";

    PopupGiftTabSending() = default;
    PopupGiftTabSending(platform::art::ArtClassPtr slotClass, std::vector<std::string> rewardIds,
                        std::vector<std::string> rewardNames, std::shared_ptr<core::LocaleXML> localeXML);

    const std::vector<std::shared_ptr<SendGiftSlot>>& slots() const { return _slots; }
    void cleanUp() override;

private:
    void send(std::size_t index);
    void answered(const platform::Value& answer);

    std::vector<std::shared_ptr<SendGiftSlot>> _slots;
    std::vector<std::string> _rewardIds, _rewardNames;
    std::shared_ptr<core::LocaleXML> _localeXML;
    std::vector<std::pair<platform::events::ListenerId, platform::events::ListenerId>> _slotListeners;
};

}  // namespace bingo
