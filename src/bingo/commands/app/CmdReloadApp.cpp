/*
 * Takes the splash off the stage, announces the context's shutdown, cleans up the batch caller,
 * releases the command and only then dispatches the reload event, so that its listeners find those
 * steps already taken.
 */
#include "bingo/commands/app/CmdReloadApp.h"

#include <exception>

#include "bingo/device/events/BingoAIREvent.h"
#include "core/events/GameEvent.h"
#include "core/services/amf/AMFBatchCaller.h"
#include "core/utils/Guard.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/mvc/Injector.h"

namespace bingo {

void CmdReloadApp::execute() {
    setDetainCounter(1);
    auto injector = this->injector();
    core::Guard::reported([&] {
        if (injector && injector->hasMapping<platform::display::DisplayObject>("splashScreen")) {
            auto splash = injector->getInstance<platform::display::DisplayObject>("splashScreen");
            if (splash && splash->parent()) splash->parent()->removeChild(splash);
            injector->unmap<platform::display::DisplayObject>("splashScreen");
        }
        dispatch(std::make_shared<core::GameEvent>(core::GameEvent::CLEANUP_FOR_CONTEXT_SHUTDOWN));
    });
    if (injector && injector->hasMapping<core::AMFBatchCaller>())
        injector->getInstance<core::AMFBatchCaller>()->cleanUp();
    // The bus is fetched before release() and held locally, so the last event asks nothing more of
    // a command that has already been released.
    auto bus = eventDispatcher();
    release();
    bus->dispatchEvent(std::make_shared<BingoAIREvent>(BingoAIREvent::RELOAD_CLEANUP_COMPLEET));
}

}  // namespace bingo
