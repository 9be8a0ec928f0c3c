#pragma once

namespace core {

// Access key for the setters of value objects.
struct nsVOSetter {};

}  // namespace core
