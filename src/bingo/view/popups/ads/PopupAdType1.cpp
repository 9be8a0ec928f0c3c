/*
 * Shows half of the offer's first reward and reports the player's choice to the server. Watching
 * sends choice 0, requests the advert and closes; the close button sends choice 1 and credits the
 * reward found in the answer. Both paths share _chosen, so together they send at most one choice.
 */
#include "bingo/view/popups/ads/PopupAdType1.h"

#include "bingo/core/models/reward/RewardData.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupAdType1, "com.torvik.bingo.view.popups::PopupAdType1")

namespace bingo {

using platform::Value;

// The base call comes first because it installs the art that art() returns for the lookups below.
// A quantity of 25 shows as "x12", and an offer without a reward as "x0".
void PopupAdType1::setAdDisplay(const platform::display::DisplayObjectPtr& display) {
    PopupAd::setAdDisplay(display);
    auto reward = firstReward();
    setText(part<platform::display::TextField>(art(), "rewardXTxt"),
            "x" + std::to_string(reward ? halfOf(reward->qty()) : 0));
    if (auto button = part<platform::display::SimpleButton>(art(), "btnWatch")) {
        _watchListener = button->addEventListener(platform::display::MouseEvent::CLICK,
                                                  [this](platform::events::Event&) { watch(); });
    }
}

std::shared_ptr<Reward> PopupAdType1::firstReward() const {
    auto data = requestData().get("reward_data").native<RewardData>();
    return data && !data->rewards().empty() ? data->rewards().front() : nullptr;
}

// reward is the number of the choice, not an amount: watch passes 0, the close button 1.
Value PopupAdType1::choiceParams(int reward) const {
    Value params = Value::object();
    params.set("reward", reward);
    // The back end pays the half of the offer it configured for this trigger point.
    params.set("trigger_point", requestData().get("triggerPoint"));
    return params;
}

void PopupAdType1::watch() {
    if (_chosen) return;
    // Set before the popup closes, so a close press that follows sends no second choice.
    _chosen = true;
    dispatchContextEvent(std::make_shared<core::AMFServerCallEvent>(API_CHOICE, choiceParams(0)));
    const Value adType = requestData().get("ad_type");
    showAd(adType.isNullish() ? "" : adType.toString(), requestData());
    close();
}

void PopupAdType1::closeBtnClickListener(platform::events::Event& click) {
    if (!_chosen) {
        _chosen = true;
        // Credited from the back end's answer only: what it says it paid.
        auto paid =
            std::static_pointer_cast<RewardData>(getInjectedInstance(platform::mvc::ClassRef::of<RewardData>()));
        // Captures the reward model and not the popup, since the answer can arrive after the popup
        // has gone.
        platform::Callback credited([paid](const Value& answer) {
            if (!paid || !answer.get("reward").isObject()) return;
            paid->init(nsModelSetterKey(), answer.get("reward"));
            paid->add();
        });
        dispatchContextEvent(std::make_shared<core::AMFServerCallEvent>(API_CHOICE, choiceParams(1), credited));
    }
    // Outside the check, so the press still reaches the base handler when a choice was already
    // made.
    PopupAd::closeBtnClickListener(click);
}

}  // namespace bingo
