#pragma once

namespace core {

// The events step of a bootstrap. The context has no event map, so the step has no target; it
// keeps its place in the order for layers that hook into it. Each layer's subclass calls the
// base map first.
class EventsMapBase {
public:
    virtual ~EventsMapBase() = default;
    virtual void map() {}
};

}  // namespace core
