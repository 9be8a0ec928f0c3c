#pragma once

#include "platform/value/NativeObject.h"

namespace platform::mvc {

class Injector;

// An object the injector builds or fills. Injection is two virtual steps that the injector runs,
// in this order, before it hands the object out: injectFields takes what the object needs from
// the injector (each class fetches its own collaborators and calls its base first), then
// injectionComplete runs the object's post-construct step.
class Injectable : public NativeObject {
public:
    virtual void injectFields(Injector& injector) { (void)injector; }
    virtual void injectionComplete() {}
};

}  // namespace platform::mvc
