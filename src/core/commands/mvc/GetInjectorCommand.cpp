/*
 * Calls the callback inside execute with the injector wrapped as a native value, then releases the
 * command directly.
 */
#include "core/commands/mvc/GetInjectorCommand.h"

#include "core/events/mvc/GetInjectorEvent.h"

namespace core {

void GetInjectorCommand::execute() {
    auto request = eventAs<GetInjectorEvent>();
    if (request && request->callback() && request->callback().arity() == 1) {
        request->callback().call({platform::Value::native(injector())});
    }
    release();
}

}  // namespace core
