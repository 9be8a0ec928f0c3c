/*
 * Prepares the injector for the game and starts the context. The viewport, stage and other objects
 * that the start-up chain asks for have to be mapped before startup(), because the chain runs
 * inside that call.
 */
#include "bingo/root/BingoContext.h"

#include "bingo/bootstrap/BootStrapPreStartup.h"
#include "bingo/core/view/BingoViewPort.h"
#include "core/GameClass.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/mvc/Injector.h"

namespace bingo {

void BingoContext::startup() {
    core::BootStrapBase::create<BootStrapPreStartup>(injector(), commandMap(), mediatorMap());
    BaseContext::startup();
}

void BingoContext::setViewport(const std::shared_ptr<BingoViewPort>& viewport,
                               const std::shared_ptr<platform::display::Stage>& stage) {
    // One viewport is mapped under two types, since the injector finds objects by the type asked
    // for.
    injector()->mapValue<core::ViewPort>(viewport);
    injector()->mapValue<BingoViewPort>(viewport);
    injector()->mapValue<platform::display::Stage>(stage);
}

void BingoContext::injectSplashScreen(const std::shared_ptr<platform::display::DisplayObject>& splash,
                                      const std::shared_ptr<platform::display::Sprite>& progress,
                                      const std::shared_ptr<core::GameClass>& root) {
    // These are general types, so each mapping carries a name, and a reader has to ask with the
    // same type and name.
    injector()->mapValue<platform::display::DisplayObject>(splash, "splashScreen");
    injector()->mapValue<platform::display::Sprite>(progress, "splashScreenProgress");
    injector()->mapValue<core::GameClass>(root, "radudArove");
}

}  // namespace bingo
