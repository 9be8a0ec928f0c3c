/*
 * Adds Reward and RewardData as class mappings after the base mapping, so two requests for a
 * Reward give two separate objects.
 */
#include "bingo/bootstrap/ModelsMapPostStartup.h"

#include "bingo/core/models/reward/Reward.h"
#include "bingo/core/models/reward/RewardData.h"
#include "platform/mvc/Injector.h"

namespace bingo {

void ModelsMapPostStartup::map(platform::mvc::Injector& target) {
    ModelsMapBase::map(target);
    target.mapClass<Reward>();
    target.mapClass<RewardData>();
}

}  // namespace bingo
