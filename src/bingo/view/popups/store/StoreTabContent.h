#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "bingo/view/popups/store/StorePack.h"
#include "bingo/vo/purcahse/PopupVOStore.h"
#include "core/services/assetsloader/AssetsClassPool.h"

namespace bingo {

class HUDIconWithText;

// One store tab: its packs in two rows of three and a balance counter of the tab's goods.
class StoreTabContent : public BingoView {
public:
    using Tiles = std::array<std::array<std::shared_ptr<StorePack>, PopupVOStore::COLUMNS>, PopupVOStore::ROWS>;
    // The billing's own price text of a pack id, when it gives one.
    using PriceLookup = std::function<std::optional<std::string>(const std::string& packId)>;

    // The class-pool key of a tab's pack pictures.
    static std::string pictureKey(int tab);

    explicit StoreTabContent(int type = PopupVOStore::TAB_CHIPS) : _type(type) {}

    // A grid slot without a pack gets no tile.
    void createSlots(const std::shared_ptr<core::AssetsClassPool>& pool, const PopupVOStore::Grid& packs,
                     const PriceLookup& prices = {});
    int type() const { return _type; }
    const Tiles& packs() const { return _tiles; }
    const std::shared_ptr<HUDIconWithText>& balance() const { return _balance; }
    void cleanUp() override;

private:
    int _type;
    std::shared_ptr<platform::display::Sprite> _grid;
    Tiles _tiles;
    std::shared_ptr<HUDIconWithText> _balance;
};

}  // namespace bingo
