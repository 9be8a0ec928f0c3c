/*
 * Turns the event's call description and parameter into a call queued on the injected batch
 * caller. Without the event or the caller nothing is queued, but the command still releases
 * itself.
 */
#include "core/commands/amf/AMFServerCallMakeCommand.h"

#include "core/events/amf/AMFServerCallEvent.h"
#include "core/services/amf/AMFBatchCaller.h"

namespace core {

void AMFServerCallMakeCommand::execute() {
    auto request = eventAs<AMFServerCallEvent>();
    auto caller = getInjectedInstance<AMFBatchCaller>();
    if (request && caller) {
        const auto& meta = *request->meta();
        caller->add(nsTorvikAmfKey(),
                    AMFServerCall(meta.api(), request->param(), meta.successCallback(), meta.failureCallback()));
    }
    release();
}

}  // namespace core
