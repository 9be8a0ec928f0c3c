#pragma once

#include "core/mvc/BaseActor.h"

namespace core {

// Base of services: mapped as singletons and started by whoever needs them running.
class BaseService : public BaseActor {
public:
    virtual void initService(const platform::Value& params = platform::Value(nullptr)) { (void)params; }
};

}  // namespace core
