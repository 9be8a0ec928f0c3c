/*
 * Builds a row of send slots, turns a press on one into a social post and shows a popup with the
 * outcome. The constructor lays out the slots and ties each one's send event to its index; send
 * uses that index to find the reward id and name, and passes two callbacks along with the post.
 * One callback rewrites the post's message, the other brings the network's result back to
 * answered. _slots, _rewardIds and _slotListeners run in parallel, so an index means the same kind
 * in all three until cleanUp empties the slots and listeners.
 */
#include "bingo/view/popups/gifts/PopupGiftTabSending.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/ViralPostEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupGiftTabSending, "com.torvik.bingo.view.popups.gifts::PopupGiftTabSending")

namespace bingo {

using platform::Value;

namespace {

// Replaces the first match only and returns the text unchanged when there is none: "%n% x %nm%"
// with "%n%" and "1" gives "1 x %nm%".
std::string replaceFirst(std::string in, const std::string& what, const std::string& with) {
    if (auto at = in.find(what); at != std::string::npos) in.replace(at, what.size(), with);
    return in;
}

}  // namespace

PopupGiftTabSending::PopupGiftTabSending(platform::art::ArtClassPtr slotClass, std::vector<std::string> rewardIds,
                                         std::vector<std::string> rewardNames,
                                         std::shared_ptr<core::LocaleXML> localeXML)
    : PopupGiftTab(std::move(slotClass)),
      _rewardIds(std::move(rewardIds)),
      _rewardNames(std::move(rewardNames)),
      _localeXML(std::move(localeXML)) {
    const std::string format = _localeXML ? _localeXML->msg("183") : std::string();
    for (std::size_t i = 0; i < _rewardIds.size(); ++i) {
        // The names may be fewer than the ids; a kind without a name gets an empty one rather than
        // a read past the end.
        const std::string name = i < _rewardNames.size() ? _rewardNames[i] : std::string();
        const std::string label = replaceFirst(replaceFirst(format, "%n%", "1"), "%nm%", name);
        auto slot =
            std::make_shared<SendGiftSlot>(_slotClass, static_cast<int>(i) + 1, _rewardIds[i], label, _localeXML);
        slot->setX(UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 3) +
                   static_cast<double>(i) * UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 5));
        slot->setY(UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 4));
        addChild(slot);
        // The slot is captured by position, not by pointer, so _slots must keep its order while
        // the listeners are attached.
        const auto sendId =
            slot->addEventListener(SendGiftSlot::SEND_CLICK, [this, i](platform::events::Event&) { send(i); });
        const auto request = slot->addEventListener(SendGiftSlot::REQUEST_CLICK, [](platform::events::Event&) {});
        _slotListeners.emplace_back(sendId, request);
        _slots.push_back(slot);
    }
    // Centres a short row by moving it right by half the width of the absent slots. With three
    // slots and a step of 101, missing is 1 and the shift is 101 >> 1 = 50; a full or longer row
    // stays where it is.
    const int missing = LAID_OUT_FOR - static_cast<int>(_slots.size());
    if (missing > 0) {
        const double shift =
            static_cast<double>(static_cast<int>(missing * UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 5)) >> 1);
        for (const auto& slot : _slots)
            slot->setX(slot->x() + shift);
    }
}

void PopupGiftTabSending::send(std::size_t index) {
    if (index >= _slots.size()) return;
    const std::string rewardId = _slots[index]->rewardId();
    const std::string name = index < _rewardNames.size() ? _rewardNames[index] : std::string();
    // The name is captured by value, so this callback does not depend on the tab still existing. A
    // post without a text message passes through untouched.
    platform::Callback modifier([name](const Value& post) {
        if (post.isObject() && post.get("message").isString())
            post.set("message",
                     replaceFirst(replaceFirst(post.get("message").stringValue(), "%n%", "1"), "%nm%", name));
        return post;
    });
    Value data = Value::object();
    data.set("rewardId", rewardId);
    // The answer comes back later, and a strong pointer here would keep the tab alive until then.
    // If the tab is gone, the answer is dropped.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    platform::Callback answer([weak](const Value& result) {
        if (auto self = std::dynamic_pointer_cast<PopupGiftTabSending>(weak.lock())) self->answered(result);
    });
    dispatchContextEvent(
        std::make_shared<core::ViralPostEvent>(VIRAL_GIFT, std::nullopt, GIFT_MAX_COUNT, answer, modifier, data));
}

void PopupGiftTabSending::answered(const Value& answer) {
    // The tab can be cleaned up yet still be held by someone, so a live weak pointer is not enough
    // to go on.
    if (isCleaned()) return;
    auto msg = [this](const char* id) { return _localeXML ? _localeXML->msg(id) : std::string(); };
    // A missing or non-array "to" counts as zero friends. The count matters only when "sent" is
    // true, as the unsent case is tested first.
    const std::size_t friends = answer.get("to").isArray() ? answer.get("to").length() : 0;
    std::string body;
    if (!answer.get("sent").toBool())
        body = msg(TXT_NOT_SENT);
    else if (friends == 0)
        body = msg(TXT_NO_FRIENDS);
    else
        body = replaceFirst(msg(TXT_SENT), "%n%", std::to_string(friends));
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = msg("262");
    vo->body = body;
    vo->buttonTexts = {msg("259")};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    dispatchContextEvent(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

void PopupGiftTabSending::cleanUp() {
    // Both listener ids are looked up by slot index, so the two lists must be cleared together,
    // after this loop.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i]->removeEventListener(_slotListeners[i].first);
        _slots[i]->removeEventListener(_slotListeners[i].second);
        _slots[i]->cleanUp();
    }
    _slots.clear();
    _slotListeners.clear();
    PopupGiftTab::cleanUp();
}

}  // namespace bingo
