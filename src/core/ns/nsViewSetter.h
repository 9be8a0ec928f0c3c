#pragma once

namespace core {

// Access key for the mutators of views that mediators and commands call. A guarded operation takes the key as its first
// parameter; only a class that opens the namespace, by deriving from nsViewSetter::Open, can make one.
class nsViewSetter {
public:
    class Open {
    protected:
        static nsViewSetter nsViewSetterKey() { return nsViewSetter(); }
    };

private:
    nsViewSetter() = default;
};

}  // namespace core
