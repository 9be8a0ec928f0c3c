#pragma once

#include "core/mvc/BaseService.h"

namespace core {

// The analytics logger service type the injector maps the one logger under.
class LoggerBase : public BaseService {};

}  // namespace core
