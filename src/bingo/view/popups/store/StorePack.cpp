/*
 * Draws one purchasable pack from its record and reports taps on its buy button. The slot art
 * comes from a class, or from art already on stage that the tile wraps, and updateView then picks
 * frames, writes texts and layers the parts. Drawing order matters: the picture goes above the
 * slot, and the ribbon and old amount are lifted above the picture. Texts are written before they
 * are aligned, because their width follows their content. A localized price must be set before
 * updateView, which is what writes the button.
 */
#include "bingo/view/popups/store/StorePack.h"

#include <cmath>
#include <cstdio>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoEvent.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace bingo {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::Rectangle;
using platform::display::TextField;

namespace {

template <typename T>
std::shared_ptr<T> child(const std::shared_ptr<DisplayObjectContainer>& in, const std::string& name) {
    return in ? std::dynamic_pointer_cast<T>(in->getChildByName(name)) : nullptr;
}

// Left auto-sizing lets the field grow to the right with its text, so the alignment that follows
// works with the real width.
void writeLeftSized(const std::shared_ptr<TextField>& field, const std::string& text) {
    if (!field) return;
    field->setAutoSize(platform::display::TextFieldAutoSize::Left);
    field->setText(text);
}

std::string figure(double value) {
    return std::isfinite(value) ? StorePack::priceText(value) : std::string();
}

// Moves a part of the tile's art into the tile itself, where it stands, so that it draws above the
// pack's picture.
void lift(const std::shared_ptr<MovieClip>& part, DisplayObjectContainer& tile) {
    // A part without a parent has no place to convert from and stays as it is.
    if (!part->parent()) return;
    // The position is taken through global coordinates before the part is removed, since it
    // depends on the parents it still has. Afterwards the same spot is expressed in the tile's own
    // coordinates.
    const auto at = tile.globalToLocal(part->localToGlobal({0, 0}));
    part->parent()->removeChild(part.get());
    part->setX(at.x);
    part->setY(at.y);
    tile.addChild(part);
}

}  // namespace

StorePack::StorePack(const platform::art::ArtClassPtr& slotClass, std::shared_ptr<PopupVOStorePack> pack)
    : _pack(std::move(pack)) {
    if (slotClass) setSlot(std::dynamic_pointer_cast<MovieClip>(slotClass->create()));
}

std::shared_ptr<StorePack> StorePack::over(const std::shared_ptr<MovieClip>& art,
                                           std::shared_ptr<PopupVOStorePack> pack) {
    auto tile = std::make_shared<StorePack>(nullptr, std::move(pack));
    if (!art) return tile;
    auto* parent = art->parent();
    // The index is read before setSlot takes the art out of its parent; -1 means there is no place
    // to fill.
    const int index = parent ? parent->getChildIndex(art) : -1;
    tile->setX(art->x());
    tile->setY(art->y());
    // The tile now carries the offset, so the art goes to its origin. Art at (40, 12) gives a tile
    // at (40, 12) with the art at (0, 0); keeping both would shift it twice.
    art->setX(0);
    art->setY(0);
    tile->setSlot(art);
    // Putting the tile at the art's old index keeps the drawing order among its neighbours.
    if (parent && index >= 0) parent->addChildAt(tile, static_cast<std::size_t>(index));
    return tile;
}

void StorePack::setSlot(std::shared_ptr<MovieClip> slot) {
    // The old slot leaves the tile before the new one enters, so the tile never shows two.
    if (_slot) removeChild(_slot);
    _slot = std::move(slot);
    if (_slot) addChild(_slot);
}

std::string StorePack::priceText(double price) {
    // Infinity and NaN have no figure to show and give an empty text.
    if (!std::isfinite(price)) return {};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::round(price * 100) / 100);
    std::string text = buffer;
    // Two decimals are always printed, so the loop stops at the point at the latest: 4.50 becomes
    // 4.5, and 100.00 becomes "100." with its whole zeros kept.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 rounds to minus zero, is trimmed to "-0" and is shown as "0".
    return text == "-0" ? "0" : text;
}

void StorePack::updateView(const platform::display::DisplayObjectPtr& picture) {
    // Without art or a record there is nothing to draw, so the tile stays as it was.
    if (!_slot || !_pack) return;
    if (picture) addChild(picture);
    _slot->gotoAndStop(_pack->saleType);
    if (auto ribbon = child<MovieClip>(_slot, "ribbonMc")) {
        ribbon->gotoAndStop(_pack->bannerType);
        if (auto text = child<TextField>(ribbon, "txt"); text && _pack->bannerText) text->setText(*_pack->bannerText);
        // The ribbon crosses the picture's top corner: the pile must not cover its label.
        if (picture) lift(ribbon, *this);
    }
    // Only the horizontal limits of the band come from the layout; its y and height are 0. The
    // reward and the old amount share it.
    const Rectangle band(UILayout::valueAt(UILayoutKeys::POPUP_STORE, 4), 0,
                         UILayout::valueAt(UILayoutKeys::POPUP_STORE, 5), 0);
    if (auto reward = child<MovieClip>(_slot, "rewardMc")) {
        reward->gotoAndStop(_pack->currency);
        writeLeftSized(child<TextField>(reward, "txt"), std::to_string(_pack->itemCount));
        core::UIUtils::alignDisplay(reward, band, this);
    }
    // The old stroke goes first, so a repeated update does not pile up lines, and a slot without
    // an old amount keeps none.
    if (_strike) removeChild(_strike);
    _strike = nullptr;
    if (auto sale = child<MovieClip>(_slot, "saleCountMc")) {
        sale->gotoAndStop(_pack->currency);
        // A discount's old figure is the old price, shown as the new one is; a "more" pack's is the
        // count it used to give.
        const bool oldCashPrice = _pack->currency == PopupVOStorePack::CURRENCY_CASH &&
                                  _pack->saleType == PopupVOStorePack::SALE_TYPE_DISCOUNT;
        // A discounted cash pack with a related count of 9.99 shows "$9.99"; other packs show the
        // bare number, such as 500.
        writeLeftSized(child<TextField>(sale, "txt"), (oldCashPrice ? "$" : "") + figure(_pack->saleRelatedCount));
        core::UIUtils::alignDisplay(sale, band, this);
        // The old amount goes above the pack's picture, which would otherwise hide it.
        if (picture) lift(sale, *this);
        // Measured after the alignment and the lift, so the stroke matches the final place.
        const Rectangle at = sale->getBounds(this);
        _strike = std::make_shared<platform::display::Shape>();
        _strike->graphics().lineStyle(4, 0xFF0000);
        // The stroke rises from lower left to upper right, a tenth of the height inside each edge.
        // For bounds at (10, 20) sized 50 by 30 it runs from (10, 47) to (60, 23).
        _strike->graphics().moveTo(at.x, at.y + at.height * 0.9);
        _strike->graphics().lineTo(at.x + at.width, at.y + at.height * 0.1);
        addChild(_strike);
    }
    // The id belongs to the previous button, so it is removed before _buyBtn is replaced;
    // otherwise one tap could report twice.
    if (_buyBtn && _buyListener) _buyBtn->removeEventListener(_buyListener);
    _buyBtn = child<MovieClip>(_slot, "btn");
    if (_buyBtn) {
        _buyBtn->gotoAndStop(_pack->currency);
        _buyListener = _buyBtn->addEventListener(platform::display::MouseEvent::CLICK,
                                                 [this](platform::events::Event&) { buyClickListener(); });
        // Called after the currency frame is set, because it looks up the nested button in that
        // frame.
        showPrice();
    }
}

void StorePack::showPrice() {
    auto button = child<platform::display::SimpleButton>(_buyBtn, "btn");
    if (!button) return;
    const bool cash = _pack->currency == PopupVOStorePack::CURRENCY_CASH;
    // Billing text is used for cash packs only. A cash pack at 4.99 without it reads "$4.99", and
    // a pack in another currency at 500 reads "500".
    const bool localized = cash && _localizedPrice;
    const std::string text = localized ? *_localizedPrice : (cash ? "$" : "") + figure(_pack->price);
    const Rectangle band(UILayout::valueAt(UILayoutKeys::POPUP_STORE, 6), 0,
                         UILayout::valueAt(UILayoutKeys::POPUP_STORE, 7), 0);
    // A simple button keeps a separate display for each state, so the price is written into all
    // three; otherwise it would change on hover or press.
    for (const auto& state : {button->upState(), button->overState(), button->downState()}) {
        auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(state);
        if (!holder || holder->numChildren() < 2) continue;
        // The text's holder is the second child from the top: with three children it is index 1.
        // That is why states with fewer than two are skipped.
        auto sprite = std::dynamic_pointer_cast<DisplayObjectContainer>(holder->getChildAt(holder->numChildren() - 2));
        auto field =
            sprite && sprite->numChildren() > 0 ? std::dynamic_pointer_cast<TextField>(sprite->getChildAt(0)) : nullptr;
        if (!field) continue;
        writeLeftSized(field, text);
        core::UIUtils::alignDisplay(sprite, band, sprite.get());
    }
}

// The click handler reaches this through a virtual call, so a subclass can answer the tap in its
// own way.
void StorePack::buyClickListener() {
    dispatchEvent(std::make_shared<BingoEvent>(BUY_CLICK, _pack));
}

void StorePack::cleanUp() {
    // The handler captures this, so it is detached before the button is let go.
    if (_buyBtn && _buyListener) _buyBtn->removeEventListener(_buyListener);
    _buyListener = 0;
    _buyBtn = nullptr;
    _strike = nullptr;
    _slot = nullptr;
    BingoView::cleanUp();
}

}  // namespace bingo
