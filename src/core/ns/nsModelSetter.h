#pragma once

namespace core {

// Access key for the mutators of models.
struct nsModelSetter {};

}  // namespace core
