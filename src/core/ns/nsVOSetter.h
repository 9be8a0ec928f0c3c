#pragma once

namespace core {

// Access key for the setters of value objects. A guarded operation takes the key as its first parameter; only a
// class that opens the namespace, by deriving from nsVOSetter::Open, can make one.
class nsVOSetter {
public:
    class Open {
    protected:
        static nsVOSetter nsVOSetterKey() { return nsVOSetter(); }
    };

private:
    nsVOSetter() = default;
};

}  // namespace core
