#include "bingo/view/popups/gifts/PopupGiftTabAccepting.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoEvent.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::PopupGiftTabAccepting, "com.torvik.bingo.view.popups.gifts::PopupGiftTabAccepting")

namespace bingo {

namespace {

double layout(unsigned index) {
    auto row = UILayout::getValues(UILayoutKeys::POPUP_GIFTS);
    return row && row->size() > index ? (*row)[index] : 0;
}

}  // namespace

PopupGiftTabAccepting::PopupGiftTabAccepting(platform::art::ArtClassPtr slotClass,
                                             std::vector<std::shared_ptr<PopupVOGiftsAccept>> groups)
    : PopupGiftTab(std::move(slotClass)),
      _groups(std::move(groups)) {
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        const auto& group = _groups[i];
        if (!group || group->totalAvailable() < 1) continue;
        // The icon follows the kind's place in the fixed order, also when an earlier kind has no slot.
        auto slot = std::make_shared<AcceptGiftSlot>(_slotClass, static_cast<int>(i) + 1, group);
        slot->setX(layout(0));
        slot->setY(layout(1) + static_cast<double>(_slots.size()) * layout(2));
        addChild(slot);
        std::weak_ptr<AcceptGiftSlot> weak = slot;
        _slotListeners.push_back(
            slot->addEventListener(AcceptGiftSlot::ACCEPT_ALL, [this, weak](platform::events::Event&) {
                if (auto pressed = weak.lock())
                    dispatchEvent(std::make_shared<BingoEvent>(ACCEPT_ALL, pressed->data()));
            }));
        _slots.push_back(slot);
    }
}

bool PopupGiftTabAccepting::hasItemsToAccept() const {
    for (const auto& group : _groups)
        if (group && group->totalAvailable() > 0) return true;
    return false;
}

void PopupGiftTabAccepting::updateSlot(const PopupVOGiftsAccept& group) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]->data() || _slots[i]->data()->rewardId() != group.rewardId()) continue;
        _slots[i]->removeEventListener(_slotListeners[i]);
        _slots[i]->cleanUp();
        _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(i));
        _slotListeners.erase(_slotListeners.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    for (std::size_t k = 0; k < _slots.size(); ++k) {
        platform::Value vars = platform::Value::object();
        vars.set("x", layout(0));
        vars.set("y", layout(1) + static_cast<double>(k) * layout(2));
        vars.set("ease", "Linear.easeNone");
        platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(_slots[k]), SLIDE_SECONDS,
                                                  vars);
    }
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
