#pragma once

namespace platform {

// Base of typed C++ objects carried inside an untyped Value (value objects, views, models).
class NativeObject {
public:
    virtual ~NativeObject() = default;
};

}  // namespace platform
