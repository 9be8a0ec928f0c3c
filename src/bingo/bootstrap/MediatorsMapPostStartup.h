#pragma once

#include "core/bootstrap/MediatorsMapBase.h"

namespace bingo {

// The tutorial steps' mediators. The lobby, HUD, popup and animation tables are mapped by the
// start-up chain itself.
class MediatorsMapPostStartup : public core::MediatorsMapBase {
public:
    void map(platform::mvc::MediatorMap& target) override;
};

}  // namespace bingo
