/*
 * Works out which day of the reward series is due and, if there is one, queues a popup with the
 * day number and the rewards of the whole series. dueDay answers 0 for nothing to show, and
 * execute then just completes. Rewards are only displayed here: no add() is called on them.
 */
#include "bingo/commands/store/CmdAppCheckRetentionBonus.h"

#include <cmath>

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/core/models/reward/RewardData.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/PopupRetentionBonus.h"
#include "bingo/vo/popups/PopupVORetentionBonus.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/models/AppParams.h"
#include "core/utils/JsonHelpers.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/value/Json.h"

BINGO_REGISTER_CLASS(bingo::CmdAppCheckRetentionBonus, bingo::StartupClassNames::CmdAppCheckRetentionBonus)

namespace bingo {

using platform::Value;

const std::vector<Value>& CmdAppCheckRetentionBonus::dayRewards() {
    // Each day's rewards in the order they are listed: chips "1", coins "2", boosters "3", keys "4".
    static const std::vector<Value> days = [] {
        // Built once, on the first call; later calls return a reference to the same list.
        std::vector<Value> list;
        for (const char* text :
             {R"({"2":1000,"3":5})", R"({"1":10})", R"({"1":10,"2":1500})", R"({"1":15,"4":10})", R"({"1":20,"3":10})"})
            list.push_back(platform::Json::parseOr(text, Value::object()));
        return list;
    }();
    return days;
}

int CmdAppCheckRetentionBonus::dueDay() const {
    auto player = getInjectedInstance<BingoPlayer>();
    if (!player || player->xp() == 1) return 0;
    // With five rewards the accepted range runs from 1 up to, but not including, 6: 5.7 passes and
    // is cut to day 5 by the cast at the end, while 0.5, 6 and NaN give 0.
    const double day = player->getUserInfoNumber("fday_bonus");
    // Only the series' days have a reward to show.
    if (!std::isfinite(day) || day < 1 || day >= static_cast<double>(dayRewards().size()) + 1) return 0;
    const bool adsOn = player->getData("show_ads").looseEquals(Value(1));
    if (adsOn) {
        auto params = getInjectedInstance<core::AppParams>();
        Value config = params ? params->getParam("ads_chartBoost") : Value();
        // The parameter may be JSON text or a ready object. The presence of the login trigger
        // among its events is enough to hold the bonus back, whatever its value.
        if (config.isString()) config = core::JsonHelpers::jsonObject(config.toString());
        const Value events = config.isObject() ? config.get("events") : Value();
        if (events.isObject() && events.has(AdsEventVO::TRIGGER_LOGIN)) return 0;
    }
    return static_cast<int>(day);
}

void CmdAppCheckRetentionBonus::execute() {
    const int day = dueDay();
    if (day > 0) {
        auto vo = std::make_shared<PopupVORetentionBonus>(day);
        // All days are pushed, not just the due one, and the order matters because the day number
        // counts from the first entry.
        for (const Value& rewards : dayRewards()) {
            auto data = getInjectedInstance<RewardData>();
            if (!data) data = std::make_shared<RewardData>();
            data->init(nsModelSetterKey(), rewards);
            vo->pushReward(nsVOSetterKey(), data);
        }
        dispatch(std::make_shared<core::PopupCreateEvent>(std::make_shared<core::PopupCreateEventVO>(
            core::PopupCreateEventVO::classOf<PopupRetentionBonus>(), vo, false)));
    }
    BingoCommand::execute();
}

}  // namespace bingo
