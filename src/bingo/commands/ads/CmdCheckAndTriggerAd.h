#pragma once

#include <memory>
#include <string>

#include "bingo/core/commands/BingoCommand.h"
#include "core/ns/nsModelSetter.h"
#include "platform/value/Value.h"

namespace bingo {

class AppMemory;
class BingoPlayerCore;

// The advert rules of one trigger point: from the boot-up's "ads_chartBoost" and the player's
// "show_ads" it shows nothing, queues an offer popup, or asks for an advert. A caller's
// one-parameter callback gets false whenever nothing is shown or offered, and true once an offer
// popup or an advert is shown instead.
class CmdCheckAndTriggerAd : public BingoCommand, private core::nsModelSetter::Open {
public:
    static constexpr const char* PARAM_ADS = "ads_chartBoost";
    static constexpr const char* FLAG_VIDEO_NA = "chartboostVideoNA_";

    void execute() override;

    // Adverts are on for the player only when "show_ads" is 1 or the text "1".
    static bool adsOnFor(const BingoPlayerCore& player);

private:
    void triggerStatic(const std::string& name, const platform::Value& events, bool cardBuy);
    void processEntry(const std::string& name, const platform::Value& entry);
    void showAd(const std::string& name, const std::string& kind, const platform::Value& adData);
    // The caller's one-parameter callback: whether something was shown or offered instead.
    void answer(bool offered);
    bool videoAvailable(const std::string& name) const;
    int playerLevel() const;

    platform::Value _callback;
    std::shared_ptr<AppMemory> _memory;
};

}  // namespace bingo
