#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/view/popups/BingoPopup.h"
#include "bingo/view/popups/gifts/PopupGiftTab.h"
#include "core/view/FlashSprite.h"
#include "platform/display/MovieClip.h"

namespace bingo {

class PopupGiftTabAccepting;
class PopupGiftTabSending;

// The gifts popup: the accept and send tabs over one frame. It opens on the accept tab when
// there is a gift to accept, else on the send tab.
class PopupGifts : public BingoPopup {
public:
    static constexpr int TAB_ACCEPT = 0;
    static constexpr int TAB_SEND = 1;
    static constexpr const char* ASSET_ID = "77";
    // Locale text of the accept tab without gifts.
    static constexpr const char* TXT_NO_GIFTS = "4080";

    // Keeps the kinds and their names and has the popup's three classes loaded.
    void init(std::vector<std::string> rewardIds, std::vector<std::string> rewardNames);
    void selectTab(int tab);
    int currentTab() const { return _currentTab; }
    std::shared_ptr<PopupGiftTabAccepting> acceptTab() const;
    std::shared_ptr<PopupGiftTabSending> sendTab() const;
    void cleanUp() override;

private:
    void build(const platform::Value& classes);
    std::shared_ptr<platform::display::MovieClip> titleClip(int tab) const;

    std::vector<std::shared_ptr<PopupGiftTab>> _tabs;
    std::shared_ptr<core::FlashSprite> _tabsContainer;
    int _currentTab = 0;
    std::vector<std::string> _rewardIds, _rewardNames;
    std::vector<std::pair<std::shared_ptr<platform::display::MovieClip>, platform::events::ListenerId>> _titleListeners;
};

}  // namespace bingo
