/*
 * Publishes the root parameters in the injector, where AppParams::init looks them up by the same
 * name.
 */
#include "core/mvc/BaseContext.h"

namespace core {

void BaseContext::injectRootParams(const platform::Value& params) {
    injector()->mapValue<platform::Value>(std::make_shared<platform::Value>(params), "rootParams");
}

}  // namespace core
