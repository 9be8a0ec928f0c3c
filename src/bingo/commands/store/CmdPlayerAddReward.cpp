/*
 * Turns the event's reward data into a RewardData and calls add() on it. With no event, no data or
 * data that is not an object, the command completes without granting.
 */
#include "bingo/commands/store/CmdPlayerAddReward.h"

#include "bingo/core/models/reward/RewardData.h"
#include "core/utils/JsonHelpers.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdPlayerAddReward, "com.torvik.bingo.commands.store::CmdPlayerAddReward")

namespace bingo {

void CmdPlayerAddReward::execute() {
    const auto grant = eventAs<core::GameEvent>();
    if (grant && grant->eventData()) {
        const auto& data = grant->eventData()->data();
        // Data that is already an object is used as it is; only text goes through the parser.
        const auto rewardObject = data.isString() ? core::JsonHelpers::jsonObject(data.toString()) : data;
        if (rewardObject.isObject()) {
            auto rewards = getInjectedInstance<RewardData>();
            if (!rewards) rewards = std::make_shared<RewardData>();
            rewards->init(nsModelSetterKey(), rewardObject);
            rewards->add();
        }
    }
    BingoCommand::execute();
}

}  // namespace bingo
