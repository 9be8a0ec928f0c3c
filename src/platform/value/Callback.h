#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// Value first, whichever header a file names: the callback templates below need it complete.
// Value.h includes this header only after Value is defined.
#include "platform/value/Value.h"

namespace platform {

// A callable that remembers how many parameters it declares (0 to 3) and is called with only
// that many of the arguments offered, as callbacks of requests expect.
class Callback {
public:
    using Body = std::function<Value(const std::vector<Value>&)>;

    Callback() = default;

    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback>>>
    Callback(F fn) {  // NOLINT: implicit on purpose, lambdas convert to callbacks
        if constexpr (std::is_invocable_v<F>) {
            arity_ = 0;
            body_ = [fn = std::move(fn)](const std::vector<Value>&) mutable { return wrap(fn); };
        } else if constexpr (std::is_invocable_v<F, const Value&>) {
            arity_ = 1;
            body_ = [fn = std::move(fn)](const std::vector<Value>& args) mutable { return wrap(fn, arg(args, 0)); };
        } else if constexpr (std::is_invocable_v<F, const Value&, const Value&>) {
            arity_ = 2;
            body_ = [fn = std::move(fn)](const std::vector<Value>& args) mutable {
                return wrap(fn, arg(args, 0), arg(args, 1));
            };
        } else {
            // Class requests answer (names, classes, data).
            static_assert(std::is_invocable_v<F, const Value&, const Value&, const Value&>,
                          "a callback takes 0 to 3 Value parameters");
            arity_ = 3;
            body_ = [fn = std::move(fn)](const std::vector<Value>& args) mutable {
                return wrap(fn, arg(args, 0), arg(args, 1), arg(args, 2));
            };
        }
    }

    int arity() const { return arity_; }
    explicit operator bool() const { return static_cast<bool>(body_); }

    // Passes the first arity() arguments; missing ones are undefined.
    Value call(const std::vector<Value>& args = {}) const;

private:
    static Value arg(const std::vector<Value>& args, std::size_t i);

    template <typename F, typename... A>
    static Value wrap(F& fn, A&&... a);

    Body body_;
    int arity_ = 0;
};

template <typename F, typename... A>
Value Callback::wrap(F& fn, A&&... a) {
    using R = std::invoke_result_t<F&, A...>;
    if constexpr (std::is_void_v<R>) {
        fn(std::forward<A>(a)...);
        return Value();
    } else {
        return Value(fn(std::forward<A>(a)...));
    }
}

}  // namespace platform
