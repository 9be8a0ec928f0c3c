/*
 * Adds direct purchase to a sale offer, using the first pack of its record. The pack supplies two
 * extra texts and the combo data, which is parsed into rewards and laid out in the art's slots.
 * The buy button shares the close handler, so a click on it sends the purchase and then closes the
 * offer like any other closing click.
 */
#include "bingo/view/popups/sales/PopupSalesDirectBuy.h"

#include <cmath>

#include "bingo/events/PurchaseEvent.h"
#include "bingo/view/popups/store/StorePack.h"
#include "bingo/vo/purcahse/PurchaseEventVO.h"
#include "core/utils/Formatting.h"
#include "core/utils/JsonHelpers.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupSalesDirectBuy, "com.torvik.bingo.view.popups.sales::PopupSalesDirectBuy")

namespace bingo {

using platform::display::MovieClip;

std::shared_ptr<PopupVOSalesComboPack> PopupSalesDirectBuy::firstPack() const {
    auto vo = std::dynamic_pointer_cast<PopupVOSalesDirectBuy>(_vo);
    return vo && !vo->packs.empty() ? vo->packs.front() : nullptr;
}

std::vector<std::pair<std::string, std::string>> PopupSalesDirectBuy::saleTexts() const {
    // The record's own texts come first and are written in order, so if they also name txt4 or
    // txt5, the pack's text replaces theirs.
    auto texts = PopupSales::saleTexts();
    if (auto pack = firstPack()) {
        texts.emplace_back(
            "txt4", core::Formatting::replacedOnce(msg("220"), "%n%", StorePack::priceText(pack->saleRelatedCount)));
        texts.emplace_back("txt5",
                           core::Formatting::replacedOnce(msg("221"), "%n%", StorePack::priceText(pack->price)));
    }
    return texts;
}

void PopupSalesDirectBuy::setDisplay(const platform::display::DisplayObjectPtr& display) {
    PopupSales::setDisplay(display);
    if (!_display) return;
    // Registered for closing like closeBtn; closeBtnClickListener tells the two apart by the
    // button's name.
    registerToClose(part<platform::display::SimpleButton>(_display, "buyBtn"));
    auto pack = firstPack();
    auto rewards = getInjectedInstance<RewardData>();
    if (!rewards) rewards = std::make_shared<RewardData>();
    // No pack, no combo data or data that is not an object all end in an empty object, so init is
    // still given one.
    const platform::Value combo =
        pack && pack->comboData ? core::JsonHelpers::jsonObject(*pack->comboData) : platform::Value::object();
    rewards->init(nsModelSetterKey(), combo.isObject() ? combo : platform::Value::object());
    setPacks(*rewards);
}

// The slots stand in a row; fewer than four rewards are moved right so the row stays centred.
void PopupSalesDirectBuy::setPacks(const RewardData& rewards) {
    auto first = part<MovieClip>(_display, "pack0");
    auto second = part<MovieClip>(_display, "pack1");
    // The spacing is read before the loop moves a slot, and cut to a whole number. If either of
    // the first two slots is missing it is 0 and the row stays put.
    const int pitch = first && second ? static_cast<int>(std::trunc(second->x() - first->x())) : 0;
    // Rewards beyond the number of slots are not shown.
    const int n = static_cast<int>(std::min<std::size_t>(rewards.rewards().size(), SLOTS));
    for (int i = 0; i < SLOTS; ++i) {
        auto slot = part<MovieClip>(_display, "pack" + std::to_string(i));
        if (!slot) continue;
        if (i >= n) {
            slot->gotoAndStop(1);
            slot->setVisible(false);
            continue;
        }
        const auto& reward = rewards.rewards()[static_cast<std::size_t>(i)];
        // Half the width of the empty slots is added: with 4 slots, 2 rewards and a pitch of 100,
        // each moves by (2 * 100) >> 1 = 100. The offset is relative to the current x, so the
        // slots must still be at their original places.
        if (n < SLOTS) slot->setX(slot->x() + static_cast<double>(((SLOTS - n) * pitch) >> 1));
        // The reward's type is numeric text that doubles as the frame number of the slot art.
        slot->gotoAndStop(std::atoi(reward->type().c_str()));
        setText(part<platform::display::TextField>(slot, "txt"), std::to_string(reward->qty()));
    }
}

void PopupSalesDirectBuy::closeBtnClickListener(platform::events::Event& click) {
    if (isButton(click, "buyBtn")) {
        // The event goes out before the base handler runs, so the purchase does not depend on what
        // closing does to the popup's data. Without a pack the buy button only closes.
        if (auto pack = firstPack()) {
            dispatchContextEvent(
                std::make_shared<PurchaseEvent>(PurchaseEvent::PURCHASE, std::make_shared<PurchaseEventVO>(pack)));
        }
    }
    PopupSales::closeBtnClickListener(click);
}

}  // namespace bingo
