/*
 * Draws one purchasable card count with its price and can cover itself with a ribbon that names
 * the level needed. init creates the art and has to come before the other methods have anything to
 * act on. lock both applies and lifts the lock, and the presence of the ribbon is what locked()
 * reports.
 */
#include "bingo/view/room/buycard/BuyCardViewCardSlot.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace bingo {

using namespace platform::display;

DisplayObjectPtr BuyCardViewCardSlot::part(const char* name) const {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    return art ? art->getChildByName(name) : nullptr;
}

void BuyCardViewCardSlot::init(const std::shared_ptr<core::AssetsClassPool>& pool, int price, int discount) {
    auto cls = pool ? pool->getAsset(AssetsKeys::ROOM_BUY_CARD_SLOT) : nullptr;
    _display = cls ? cls->create() : nullptr;
    // Only the class is fetched here; the ribbon itself is made on the first lock.
    _lockRibbonClass = pool ? pool->getAsset(AssetsKeys::ROOM_BUY_CARD_SLOT_LOCK_RIBBON) : nullptr;
    if (!_display) return;
    addChild(_display);
    // The frame number is the card count, so a slot for 3 cards stops on frame 3.
    if (auto cards = std::dynamic_pointer_cast<MovieClip>(part("cardMc"))) cards->gotoAndStop(_cardCount);
    // The arrow waits on its first frame until the tutorial asks for it.
    if (auto arrow = std::dynamic_pointer_cast<MovieClip>(part("arrowBtn"))) arrow->gotoAndStop(1);
    if (auto field = std::dynamic_pointer_cast<TextField>(part("txt"))) field->setText(std::to_string(price));
    if (auto badge = std::dynamic_pointer_cast<DisplayObjectContainer>(part("discountMc"))) {
        // A discount of zero or less hides the badge and leaves its text alone.
        badge->setVisible(discount > 0);
        if (auto field = std::dynamic_pointer_cast<TextField>(badge->getChildByName("txt")); field && discount > 0)
            field->setText(std::to_string(discount));
    }
    if (auto art = std::dynamic_pointer_cast<Sprite>(_display)) {
        // The art takes the mouse as one button, so its inner clips do not become click targets of
        // their own.
        art->setMouseChildren(false);
        art->setButtonMode(true);
    }
}

// A positive level locks the slot and prints that number; zero or less unlocks it.
void BuyCardViewCardSlot::lock(int level) {
    if (level > 0) {
        core::UIUtils::enableDisplay(_display, false);
        setEnabled(false);
        // A second lock reuses the ribbon and only rewrites its number, so ribbons do not pile up.
        if (!_ribbon && _lockRibbonClass) _ribbon = _lockRibbonClass->create();
        if (!_ribbon) return;
        if (auto ribbon = std::dynamic_pointer_cast<DisplayObjectContainer>(_ribbon)) {
            if (auto field = std::dynamic_pointer_cast<TextField>(ribbon->getChildByName("levelTxt")))
                field->setText(std::to_string(level));
        }
        addChild(_ribbon);
        return;
    }
    core::UIUtils::enableDisplay(_display, true);
    if (auto art = std::dynamic_pointer_cast<Sprite>(_display)) {
        // Set again after enabling, so that the art still behaves as one button.
        art->setButtonMode(true);
        art->setMouseChildren(false);
    }
    setMouseEnabled(true);
    setMouseChildren(true);
    if (_ribbon && _ribbon->parent()) _ribbon->parent()->removeChild(_ribbon);
    // Dropping the ribbon makes locked() false; the next lock creates a new one.
    _ribbon.reset();
}

void BuyCardViewCardSlot::showArrow(bool show) {
    // False does not stop or hide an arrow that is already playing.
    if (!show) return;
    if (auto arrow = std::dynamic_pointer_cast<MovieClip>(part("arrowBtn"))) arrow->gotoAndPlay(2);
}

}  // namespace bingo
