#pragma once

#include "core/ns/nsModelSetter.h"
#include "core/ns/nsVOSetter.h"

namespace bingo::testing {

// Tests fill models and value objects the way commands do, so they open both access groups.
struct ModelKeys : core::nsModelSetter::Open, core::nsVOSetter::Open {
    static core::nsModelSetter model() { return nsModelSetterKey(); }
    static core::nsVOSetter vo() { return nsVOSetterKey(); }
};

}  // namespace bingo::testing
