#pragma once

namespace core {

// Access key for the mutators of models. A guarded operation takes the key as its first parameter; only a
// class that opens the namespace, by deriving from nsModelSetter::Open, can make one.
class nsModelSetter {
public:
    class Open {
    protected:
        static nsModelSetter nsModelSetterKey() { return nsModelSetter(); }
    };

private:
    nsModelSetter() = default;
};

}  // namespace core
