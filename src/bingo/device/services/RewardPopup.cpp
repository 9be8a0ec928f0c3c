#include "bingo/device/services/RewardPopup.h"

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/popup/PopupCreateEvent.h"

namespace bingo {

using platform::Value;

bool RewardPopup::shows(const Value& showPopup) {
    return (showPopup.isNumber() && showPopup.toNumber() == 1) || (showPopup.isString() && showPopup.toString() == "1");
}

std::shared_ptr<core::PopupCreateEvent> RewardPopup::create(const Value& title, const Value& message,
                                                            std::shared_ptr<RewardData> rewardData) {
    auto vo = std::make_shared<PopupVOGeneric>();
    if (title.isString()) vo->title = title.toString();
    if (message.isString()) vo->body = message.toString();
    vo->totalButtons = 1;
    vo->buttonTexts = {std::string("OKAY")};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    vo->hideClose = false;
    vo->callback = platform::Callback([rewardData] {
        if (rewardData) rewardData->add();
    });
    return std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true));
}

}  // namespace bingo
