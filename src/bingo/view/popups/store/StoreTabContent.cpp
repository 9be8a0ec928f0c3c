/*
 * Lays out one store page: a grid of pack tiles and a counter for the same kind of goods. The tab
 * type selects both the picture class and the counter. Positions come from indexed entries of the
 * store layout, and the tiles are kept by row and column so the popup can listen to each of them.
 */
#include "bingo/view/popups/store/StoreTabContent.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/view/hud/HUDIconWithText.h"
#include "platform/display/MovieClip.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::StoreTabContent, "com.torvik.bingo.view.popups.store::StoreTabContent")

namespace bingo {

std::string StoreTabContent::pictureKey(int tab) {
    switch (tab) {
        case PopupVOStore::TAB_CHIPS:
            return AssetsKeys::POPUP_STORE_PACK_CHIPS;
        case PopupVOStore::TAB_COINS:
            return AssetsKeys::POPUP_STORE_PACK_COINS;
        case PopupVOStore::TAB_BOOSTERS:
            return AssetsKeys::POPUP_STORE_PACK_PPS;
        case PopupVOStore::TAB_KEYS:
            return AssetsKeys::POPUP_STORE_PACK_KEYS;
        default:
            // An unknown tab gets an empty key rather than another tab's pictures.
            return {};
    }
}

void StoreTabContent::createSlots(const std::shared_ptr<core::AssetsClassPool>& pool, const PopupVOStore::Grid& packs,
                                  const PriceLookup& prices) {
    // Without a pool the page stays empty, with neither tiles nor a counter.
    if (!pool) return;
    const auto slotClass = pool->getAsset(AssetsKeys::POPUP_STORE_SLOT);
    const auto pictureClass = pool->getAsset(pictureKey(_type));
    _grid = std::make_shared<platform::display::Sprite>();
    _grid->setX(UILayout::valueAt(UILayoutKeys::POPUP_STORE, 0));
    _grid->setY(UILayout::valueAt(UILayoutKeys::POPUP_STORE, 1));
    addChild(_grid);
    for (int r = 0; r < PopupVOStore::ROWS; ++r) {
        for (int c = 0; c < PopupVOStore::COLUMNS; ++c) {
            const auto& pack = packs[r][c];
            // An empty cell is skipped but not closed up, so later packs keep their places and
            // picture frames.
            if (!pack) continue;
            auto tile = std::make_shared<StorePack>(slotClass, pack);
            // This must come before updateView, which writes the button's price. A pack without an
            // id keeps its own figure.
            if (prices && pack->id) tile->setLocalizedPrice(prices(*pack->id));
            auto picture = pictureClass
                               ? std::dynamic_pointer_cast<platform::display::MovieClip>(pictureClass->create())
                               : nullptr;
            // Picture frames run row by row from 1: with three columns, row 1 and column 2 give 1
            // * 3 + 2 + 1 = 6.
            if (picture) picture->gotoAndStop(r * PopupVOStore::COLUMNS + c + 1);
            tile->updateView(picture);
            // Each tile is offset by a fixed step inside the grid, so the first one sits at the
            // grid's origin.
            tile->setX(UILayout::valueAt(UILayoutKeys::POPUP_STORE, 2) * c);
            tile->setY(UILayout::valueAt(UILayoutKeys::POPUP_STORE, 3) * r);
            _grid->addChild(tile);
            // Moved last, because the pointer is still needed in the lines above.
            _tiles[r][c] = std::move(tile);
        }
    }
    // The tab type is passed on as the counter's type, so the two numberings have to agree.
    _balance = std::make_shared<HUDIconWithText>(_type, pool);
    _balance->hidePlus();
    _balance->setX(UILayout::valueAt(UILayoutKeys::POPUP_STORE, 8));
    _balance->setY(UILayout::valueAt(UILayoutKeys::POPUP_STORE, 9));
    addChild(_balance);
}

void StoreTabContent::cleanUp() {
    for (auto& row : _tiles) {
        for (auto& tile : row) {
            // Each tile is cleaned before its pointer is dropped, so its buy listener is detached;
            // empty cells are passed over.
            if (tile) tile->cleanUp();
            tile = nullptr;
        }
    }
    if (_balance) _balance->cleanUp();
    _balance = nullptr;
    _grid = nullptr;
    BingoView::cleanUp();
}

}  // namespace bingo
