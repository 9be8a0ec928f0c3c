#pragma once

#include <functional>
#include <utility>

#include "platform/value/Value.h"

namespace platform::net {

// Receives the answer of one remote call: the result, or the fault the gateway sent instead.
class Responder {
public:
    using Handler = std::function<void(const Value&)>;

    Responder() = default;
    Responder(Handler result, Handler fault) : result_(std::move(result)), fault_(std::move(fault)) {}

    void result(const Value& value) const {
        if (result_) result_(value);
    }
    void fault(const Value& value) const {
        if (fault_) fault_(value);
    }

private:
    Handler result_;
    Handler fault_;
};

}  // namespace platform::net
