#pragma once

#include "core/bootstrap/ModelsMapBase.h"

namespace bingo {

// The reward models, a new one per request.
class ModelsMapPostStartup : public core::ModelsMapBase {
public:
    void map(platform::mvc::Injector& target) override;
};

}  // namespace bingo
