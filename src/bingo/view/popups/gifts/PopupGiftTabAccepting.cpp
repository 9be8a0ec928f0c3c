/*
 * Stacks the accept slots in a column and closes the gap when one is taken away. The constructor
 * builds the slots and passes their presses on as the tab's own ACCEPT_ALL event; updateSlot later
 * removes a slot and slides the rest. _slots and _slotListeners run in parallel, so an index has
 * to mean the same slot in both. The empty text follows _slots and is brought up to date by
 * updateSlot and setEmptyText.
 */
#include "bingo/view/popups/gifts/PopupGiftTabAccepting.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoEvent.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::PopupGiftTabAccepting, "com.torvik.bingo.view.popups.gifts::PopupGiftTabAccepting")

namespace bingo {

PopupGiftTabAccepting::PopupGiftTabAccepting(platform::art::ArtClassPtr slotClass,
                                             std::vector<std::shared_ptr<PopupVOGiftsAccept>> groups)
    : PopupGiftTab(std::move(slotClass)),
      _groups(std::move(groups)) {
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        const auto& group = _groups[i];
        if (!group || group->totalAvailable() < 1) continue;
        // The icon follows the kind's place in the fixed order, also when an earlier kind has no slot.
        auto slot = std::make_shared<AcceptGiftSlot>(_slotClass, static_cast<int>(i) + 1, group);
        slot->setX(UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 0));
        // The row counts the slots made so far, not i: when the first kind has no gifts, the
        // second stands in row 0 with icon frame 2.
        slot->setY(UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 1) +
                   static_cast<double>(_slots.size()) * UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 2));
        addChild(slot);
        // The slot holds this listener, so a shared pointer in the capture would keep the slot
        // alive through itself.
        std::weak_ptr<AcceptGiftSlot> weak = slot;
        _slotListeners.push_back(
            slot->addEventListener(AcceptGiftSlot::ACCEPT_ALL, [this, weak](platform::events::Event&) {
                if (auto pressed = weak.lock())
                    dispatchEvent(std::make_shared<BingoEvent>(ACCEPT_ALL, pressed->data()));
            }));
        _slots.push_back(slot);
    }
}

// Asks the groups and not the slots, so removing a slot does not change the answer; only a group's
// totalAvailable does.
bool PopupGiftTabAccepting::hasItemsToAccept() const {
    for (const auto& group : _groups)
        if (group && group->totalAvailable() > 0) return true;
    return false;
}

void PopupGiftTabAccepting::updateSlot(const PopupVOGiftsAccept& group) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]->data() || _slots[i]->data()->rewardId() != group.rewardId()) continue;
        // Both vectors lose the same index to stay parallel, and the loop stops there because the
        // later slots have moved down by one.
        _slots[i]->removeEventListener(_slotListeners[i]);
        _slots[i]->cleanUp();
        _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(i));
        _slotListeners.erase(_slotListeners.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    showEmptyText();
    // Each remaining slot slides to the place its new index gives, by the constructor's formula.
    // With layout value 1 at 300 and value 2 at 150, removing the first of three moves the others
    // from 450 and 600 to 300 and 450. A slot above the removed one is sent to the place it
    // already has.
    for (std::size_t k = 0; k < _slots.size(); ++k) {
        platform::Value vars = platform::Value::object();
        vars.set("x", UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 0));
        vars.set("y", UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 1) +
                          static_cast<double>(k) * UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 2));
        vars.set("ease", "Linear.easeNone");
        platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(_slots[k]), SLIDE_SECONDS,
                                                  vars);
    }
}

void PopupGiftTabAccepting::setEmptyText(const std::string& text) {
    // The field is built on the first call; later calls only change its text.
    if (!_emptyText) {
        // Drawn across the tab's box, in the 2048 x 1536 units the slots are placed in.
        const double s = std::max(1.0, UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
        _emptyText = std::make_shared<platform::display::TextField>();
        platform::display::TextFormat format("DejaVu Sans", 22 * s, 0x3A2A4D, true);
        format.align = platform::display::TextFormatAlign::Center;
        _emptyText->setDefaultTextFormat(format);
        _emptyText->setWordWrap(true);
        _emptyText->setMultiline(true);
        _emptyText->setSelectable(false);
        _emptyText->setMouseEnabled(false);
        // The scale never drops below 1: at 0.5 the box still starts at 212, 380, and at 2 it
        // starts at 424, 760 and measures 1200 by 240.
        _emptyText->setX(212 * s);
        _emptyText->setY(380 * s);
        _emptyText->setWidth(600 * s);
        _emptyText->setHeight(120 * s);
    }
    _emptyText->setText(text);
    showEmptyText();
}

void PopupGiftTabAccepting::showEmptyText() {
    if (!_emptyText) return;
    // Added to the display the first time no slot is left; after that only its visibility changes.
    if (_slots.empty() && !_emptyText->parent()) addChild(_emptyText);
    _emptyText->setVisible(_slots.empty());
}

void PopupGiftTabAccepting::cleanUp() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i]->removeEventListener(_slotListeners[i]);
        _slots[i]->cleanUp();
    }
    _slots.clear();
    _slotListeners.clear();
    PopupGiftTab::cleanUp();
}

}  // namespace bingo
