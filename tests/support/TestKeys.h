#pragma once

#include "core/ns/nsGameEnvSetter.h"
#include "core/ns/nsModelSetter.h"
#include "core/ns/nsVOSetter.h"

namespace testkeys {

// Tests stand where the commands and services that fill models would: they open the namespaces.
struct Keys : core::nsGameEnvSetter::Open, core::nsModelSetter::Open, core::nsVOSetter::Open {
    static core::nsGameEnvSetter gameEnv() { return nsGameEnvSetterKey(); }
    static core::nsModelSetter model() { return nsModelSetterKey(); }
    static core::nsVOSetter vo() { return nsVOSetterKey(); }
};

}  // namespace testkeys
