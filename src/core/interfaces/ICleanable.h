#pragma once

namespace core {

// Releases the listeners, children and references an object holds; the object is not used again.
class ICleanable {
public:
    virtual ~ICleanable() = default;
    virtual void cleanUp() = 0;
};

}  // namespace core
