#pragma once

namespace core {

// Access key for the remoting internals (queueing a call, a call's id and listeners, the
// connection's connect and call). A guarded operation takes the key as its first parameter; only
// a class that opens the namespace, by deriving from nsTorvikAmf::Open, can make one.
class nsTorvikAmf {
public:
    class Open {
    protected:
        static nsTorvikAmf nsTorvikAmfKey() { return nsTorvikAmf(); }
    };

private:
    nsTorvikAmf() = default;
};

}  // namespace core
