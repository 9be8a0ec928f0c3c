#pragma once

namespace core {

// Access key for nothing; reserved. A guarded operation takes the key as its first parameter; only a
// class that opens the namespace, by deriving from nsInternalEvents::Open, can make one.
class nsInternalEvents {
public:
    class Open {
    protected:
        static nsInternalEvents nsInternalEventsKey() { return nsInternalEvents(); }
    };

private:
    nsInternalEvents() = default;
};

}  // namespace core
