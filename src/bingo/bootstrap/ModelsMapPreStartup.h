#pragma once

#include "core/bootstrap/ModelsMapBase.h"

namespace bingo {

// The application parameters, one for the context's life.
class ModelsMapPreStartup : public core::ModelsMapBase {
public:
    void map(platform::mvc::Injector& target) override;
};

}  // namespace bingo
