#pragma once

#include "core/mvc/BaseActor.h"

namespace core {

// Base of models; an actor that adds nothing.
class BaseModel : public BaseActor {};

}  // namespace core
