#pragma once

// A data field of a popup payload that only openers and mediators write: a getter named after
// the field and a setter guarded by the value-object setter key. Leaves the class in public.
#define BINGO_VO_FIELD(Type, name, Setter, initial)                                                                    \
public:                                                                                                                \
    const Type& name() const {                                                                                         \
        return _##name;                                                                                                \
    }                                                                                                                  \
    void Setter(core::nsVOSetter, Type value) {                                                                        \
        _##name = std::move(value);                                                                                    \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type _##name = initial;                                                                                            \
                                                                                                                       \
public:
