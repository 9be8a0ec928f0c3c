#pragma once

#include <array>
#include <memory>

#include "bingo/view/popups/BingoPopup.h"
#include "bingo/view/popups/store/StoreTabContent.h"
#include "bingo/vo/purcahse/PopupVOStore.h"
#include "platform/display/Shape.h"

namespace bingo {

// The store: four tabs of pack tiles, a balance counter, the boosters info button. A tap on a
// pack's price asks for its purchase; while a chips or coins purchase runs the store is veiled
// and takes no input.
class PopupStore : public BingoPopup {
public:
    // Sent on the popup, for its mediator, with the pack as data.
    static constexpr const char* BUY_CLICK = "PopupStore.buyClick";
    static constexpr int TABS = 4;

    // Builds the store once its art is in the class pool.
    void init();
    void setEnableForBuy(bool enabled);
    void selectTab(int tab);
    int selectedTab() const { return _selected; }
    const std::shared_ptr<StoreTabContent>& tab(int index) const { return _tabs.at(static_cast<std::size_t>(index)); }
    bool veiled() const { return _veil && _veil->parent(); }
    void cleanUp() override;

private:
    std::shared_ptr<PopupVOStore> data() const { return std::dynamic_pointer_cast<PopupVOStore>(_vo); }
    std::shared_ptr<platform::display::SimpleButton> tabButton(int index) const;
    void openBoostersInfo();

    std::shared_ptr<platform::display::Sprite> _tabHolder;
    std::array<std::shared_ptr<StoreTabContent>, TABS> _tabs;
    std::vector<std::pair<std::shared_ptr<platform::display::DisplayObject>, platform::events::ListenerId>> _listeners;
    std::shared_ptr<platform::display::Shape> _veil;
    int _selected = -1;
};

}  // namespace bingo
