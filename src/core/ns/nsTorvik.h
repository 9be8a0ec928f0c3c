#pragma once

namespace core {

// Access key for framework-internal members. A guarded operation takes the key as its first parameter; only a
// class that opens the namespace, by deriving from nsTorvik::Open, can make one.
class nsTorvik {
public:
    class Open {
    protected:
        static nsTorvik nsTorvikKey() { return nsTorvik(); }
    };

private:
    nsTorvik() = default;
};

}  // namespace core
