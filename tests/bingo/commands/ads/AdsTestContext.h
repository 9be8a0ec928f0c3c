#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/commands/ads/CmdCheckAndTriggerAd.h"
#include "bingo/commands/ads/CmdShowAd.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/popups/ads/PopupAdType1.h"
#include "bingo/view/popups/ads/PopupAdType2.h"
#include "bingo/vo/purcahse/AdsEventVO.h"

namespace bingotest {

// The HUD's context with the advert commands mapped and what they ask for recorded: each advert
// request as "ad:<kind>", each offer popup as "popup1" or "popup2", and the answers the caller's
// callback gets.
class AdsTestContext : public HudTestContext {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        auto& commands = *context->commandMap();
        commands.mapEvent(bingo::AdsEvent::TRIGGER_AD, platform::mvc::ClassRef::of<bingo::CmdCheckAndTriggerAd>());
        commands.mapEvent(bingo::AdsEvent::SHOW_AD, platform::mvc::ClassRef::of<bingo::CmdShowAd>());
        auto bus = context->eventDispatcher();
        bus->addEventListener(bingo::AdsEvent::SHOW_AD, [this](platform::events::Event& e) {
            auto* ad = dynamic_cast<bingo::AdsEvent*>(&e);
            shown.push_back("ad:" + ad->eventData()->data().get("adType").toString());
            shownData.push_back(ad->eventData()->data().get("adData"));
        });
        bus->addEventListener(core::PopupCreateEvent::CREATE, [this](platform::events::Event& e) {
            auto* create = dynamic_cast<core::PopupCreateEvent*>(&e);
            auto popup = create->vo()->popupClass();
            if (std::dynamic_pointer_cast<bingo::PopupAdType1>(popup)) shown.push_back("popup1");
            if (std::dynamic_pointer_cast<bingo::PopupAdType2>(popup)) shown.push_back("popup2");
            if (std::dynamic_pointer_cast<bingo::PopupAdType1>(popup) ||
                std::dynamic_pointer_cast<bingo::PopupAdType2>(popup))
                shownData.push_back(create->vo()->vo->data());
        });
    }
    // A new run of the app: what the last one remembered is gone.
    void newRun() {
        if (injector().hasMapping<bingo::AppMemory>()) injector().unmap<bingo::AppMemory>();
    }
    std::optional<int> cardBuyAllowance() { return bingo::AppMemory::of(context->injector())->ads.cardBuyAllowance; }

    void configure(const std::string& adsJson, bool withAds = true) {
        Value params = Value::object();
        if (withAds) params.set("ads_chartBoost", *platform::Json::parse(adsJson));
        injector().getInstance<core::AppParams>()->setParams(bingo::testing::ModelKeys::model(), params, true);
    }
    void signInWithAds(const Value& showAds, int level) {
        Value data = userData(level, 500);
        data.set("show_ads", showAds);
        signIn(data);
    }
    void videoNotAvailable(const std::string& name) {
        injector().mapValue<bool>(std::make_shared<bool>(true), std::string("chartboostVideoNA_") + name);
    }

    // Raises the trigger point with a one-parameter callback; what it led to, "false" for the
    // callback's false, "nothing" when nothing at all happened.
    std::string trigger(const std::string& name) {
        shown.clear();
        answers.clear();
        auto callback =
            Value::function(platform::Callback([this](const Value& offered) { answers.push_back(offered.toBool()); }));
        dispatch(std::make_shared<bingo::AdsEvent>(
            bingo::AdsEvent::TRIGGER_AD, std::make_shared<bingo::AdsEventVO>(name, "", Value(nullptr), callback)));
        std::string result;
        for (const auto& s : shown)
            result += (result.empty() ? "" : "+") + s;
        for (bool a : answers)
            result += (result.empty() ? "" : "+") + std::string(a ? "true" : "false");
        return result.empty() ? "nothing" : result;
    }

    std::vector<std::string> shown;
    std::vector<Value> shownData;
    std::vector<bool> answers;
};

}  // namespace bingotest
