#pragma once

#include <vector>

#include "platform/mvc/ClassRef.h"

namespace core {

// One row of a view-to-mediator table.
struct ViewMediatorPair {
    platform::mvc::ClassRef viewClass;
    platform::mvc::ClassRef mediatorClass;
};

using ViewMediatorPairs = std::vector<ViewMediatorPair>;

}  // namespace core
