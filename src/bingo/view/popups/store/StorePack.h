#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "bingo/vo/purcahse/PopupVOStorePack.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"

namespace bingo {

// One pack tile: its picture, the sale frame and ribbon, how many units it gives (and the figure
// the sale compares with, struck through) and the price on its buy button.
class StorePack : public BingoView {
public:
    // Sent on the tile, without bubbling, with the pack as data.
    static constexpr const char* BUY_CLICK = "StorePack.buyClick";

    // Without a slot class the tile takes the display a subclass gives it.
    explicit StorePack(const platform::art::ArtClassPtr& slotClass = nullptr,
                       std::shared_ptr<PopupVOStorePack> pack = nullptr);
    // A tile over a tile's art that already stands in a parent: the tile takes the art's place
    // and position there, with the art inside it.
    static std::shared_ptr<StorePack> over(const std::shared_ptr<platform::display::MovieClip>& art,
                                           std::shared_ptr<PopupVOStorePack> pack);

    // A price text the store billing gives for cash packs ("$4.99"), shown instead of the figure.
    void setLocalizedPrice(std::optional<std::string> price) { _localizedPrice = std::move(price); }
    void updateView(const platform::display::DisplayObjectPtr& picture = nullptr);
    const std::shared_ptr<platform::display::MovieClip>& buyBtn() const { return _buyBtn; }
    const std::shared_ptr<PopupVOStorePack>& data() const { return _pack; }
    // The figure a price shows: its shortest decimal form (5, 4.99).
    static std::string priceText(double price);
    void cleanUp() override;

protected:
    virtual void buyClickListener();
    void setSlot(std::shared_ptr<platform::display::MovieClip> slot);

    std::shared_ptr<platform::display::MovieClip> _slot;
    std::shared_ptr<platform::display::MovieClip> _buyBtn;
    std::shared_ptr<PopupVOStorePack> _pack;

private:
    void showPrice();

    std::shared_ptr<platform::display::Shape> _strike;
    std::optional<std::string> _localizedPrice;
    platform::events::ListenerId _buyListener = 0;
};

}  // namespace bingo
