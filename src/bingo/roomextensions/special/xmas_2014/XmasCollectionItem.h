#pragma once

#include <memory>
#include <string>

#include "core/view/FlashSprite.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"

namespace bingo {

// One gift of the shop: its picture, its price on the buy button and a check mark once owned.
class XmasCollectionItem : public core::FlashSprite {
public:
    static constexpr const char* BUY_CLICK = "XmasCollectionItem.buyClick";

    XmasCollectionItem(std::string itemId, std::shared_ptr<platform::display::MovieClip> art, int price);

    const std::string& itemId() const { return _itemId; }
    const std::shared_ptr<platform::display::MovieClip>& art() const { return _art; }
    const std::shared_ptr<platform::display::SimpleButton>& buyBtn() const { return _buyBtn; }
    bool buyEnabled() const { return _enabled; }
    bool checkShown() const;
    // Off greys the button.
    void btnEnabled(bool on);
    // An owned gift shows its check and a button that takes no press but is not greyed.
    void checkEnabled(bool owned);
    void cleanUp() override;

private:
    std::string _itemId;
    std::shared_ptr<platform::display::MovieClip> _art;
    std::shared_ptr<platform::display::SimpleButton> _buyBtn;
    platform::events::ListenerId _listener = 0;
    bool _enabled = true;
};

}  // namespace bingo
