/*
 * Fills a row of offer packs on the named pieces of the art. setAdDisplay has to run first: it
 * installs the art and hides the pieces, and pushPack then shows and fills one piece for each
 * record. Clicks from plain buttons and store tiles meet in packClick, which branches on the
 * record's "pack_type". _packs keeps each listener id beside the object it belongs to, for
 * cleanUp.
 */
#include "bingo/view/popups/ads/PopupAdType2.h"

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/view/popups/store/StorePack.h"
#include "bingo/vo/purcahse/PopupVOStorePack.h"
#include "core/events/GameEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupAdType2, "com.torvik.bingo.view.popups::PopupAdType2")

namespace bingo {

using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;

void PopupAdType2::setAdDisplay(const platform::display::DisplayObjectPtr& display) {
    PopupAd::setAdDisplay(display);
    _packs.reserve(requestData().get("packs").length());
    // Pieces without a pack stay out of sight.
    for (std::size_t i = 0;; ++i) {
        auto piece = part<DisplayObjectContainer>(art(), "pack_" + std::to_string(i));
        // The first missing number ends the search, so the art has to number its pieces from 0
        // without a gap.
        if (!piece) break;
        piece->setVisible(false);
    }
}

// index names the piece in the art, not a place in _packs; the two differ once a record has been
// skipped.
void PopupAdType2::pushPack(std::size_t index, const Value& pack) {
    auto piece = part<DisplayObjectContainer>(art(), "pack_" + std::to_string(index));
    if (!piece) return;
    piece->setVisible(true);
    auto reward = pack.get("pack_reward").native<RewardData>();
    // Only the first reward sets the icon and the quantity. Without one the type is empty, so no
    // icon matches and the quantity is blank.
    const std::string type = reward && !reward->rewards().empty() ? reward->rewards().front()->type() : "";
    const bool store = pack.get("pack_type").toString() == "store";
    for (int i = 1; i <= 4; ++i) {
        auto icon = part<MovieClip>(piece, "icons_" + std::to_string(i));
        if (!icon) continue;
        // For type "3" only icons_3 is visible, on frame 3 in a store pack and on frame 2 in the
        // others.
        const bool match = type == std::to_string(i);
        icon->setVisible(match);
        if (match) icon->gotoAndStop(store ? 3 : 2);
    }
    if (auto qty = part<platform::display::TextField>(piece, "qtyTxt"))
        setText(qty, reward && !reward->rewards().empty() ? std::to_string(reward->rewards().front()->qty()) : "");
    Pack made{pack, part<platform::display::SimpleButton>(piece, "btn"), nullptr, 0};
    if (store) {
        // The tile raises a store pack's click, so the plain button gets no listener and an entry
        // never holds both.
        made.button = nullptr;
        // A store pack whose reward is not one of the four goods is never filled: it offers no purchase.
        auto vo = pack.get("pack_data").native<PopupVOStorePack>();
        auto tileArt = std::dynamic_pointer_cast<MovieClip>(piece);
        if (vo && tileArt && !type.empty() && type <= "4") {
            made.tile = StorePack::over(tileArt, vo);
            made.tile->updateView();
            made.listener = made.tile->addEventListener(StorePack::BUY_CLICK,
                                                        [this, pack](platform::events::Event&) { packClick(pack); });
        }
        _packs.push_back(std::move(made));
        return;
    }
    if (made.button) {
        made.listener = made.button->addEventListener(platform::display::MouseEvent::CLICK,
                                                      [this, pack](platform::events::Event&) { packClick(pack); });
    } else if (auto button = part<platform::display::SimpleButton>(piece, "btn")) {
        button->setVisible(false);
    }
    _packs.push_back(std::move(made));
}

// An advert gets the pack's own record as its data, not the whole offer. A store pack only raises
// BUY_CLICK and leaves closing the popup to the listener. An unknown type does nothing.
void PopupAdType2::packClick(const Value& pack) {
    const std::string type = pack.get("pack_type").toString();
    if (type == "ad") {
        const Value adType = pack.get("ad_type");
        showAd(adType.isNullish() ? "" : adType.toString(), pack);
        close();
    } else if (type == "ask") {
        close();
    } else if (type == "store") {
        dispatchEvent(
            std::make_shared<core::GameEvent>(BUY_CLICK, std::make_shared<core::EventDataVO>(pack.get("pack_data"))));
    }
}

void PopupAdType2::cleanUp() {
    // The listeners capture this, so they are detached before the entries go. An unfilled store
    // pack has neither button nor tile and is passed over.
    for (auto& pack : _packs) {
        if (pack.button) pack.button->removeEventListener(pack.listener);
        if (pack.tile) {
            pack.tile->removeEventListener(pack.listener);
            pack.tile->cleanUp();
        }
    }
    _packs.clear();
    PopupAd::cleanUp();
}

}  // namespace bingo
