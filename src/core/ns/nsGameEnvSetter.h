#pragma once

namespace core {

// Access key for writing the environment. A guarded operation takes the key as its first parameter; only a
// class that opens the namespace, by deriving from nsGameEnvSetter::Open, can make one.
class nsGameEnvSetter {
public:
    class Open {
    protected:
        static nsGameEnvSetter nsGameEnvSetterKey() { return nsGameEnvSetter(); }
    };

private:
    nsGameEnvSetter() = default;
};

}  // namespace core
