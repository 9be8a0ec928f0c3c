#pragma once

#include <memory>

#include "core/mvc/BaseContext.h"

namespace platform::display {
class DisplayObject;
class Stage;
class Sprite;
}  // namespace platform::display

namespace core {
class GameClass;
}

namespace bingo {

class BingoViewPort;

// The game's context for one life of the app: its start-up applies the pre-start-up maps and then
// sends the start-up notice, which runs the start-up chain inside the call.
class BingoContext : public core::BaseContext {
public:
    using BaseContext::BaseContext;

    void startup() override;

    // The viewport under ViewPort and BingoViewPort, and the stage.
    void setViewport(const std::shared_ptr<BingoViewPort>& viewport,
                     const std::shared_ptr<platform::display::Stage>& stage);
    // "splashScreen", "splashScreenProgress" and the root as GameClass "radudArove".
    void injectSplashScreen(const std::shared_ptr<platform::display::DisplayObject>& splash,
                            const std::shared_ptr<platform::display::Sprite>& progress,
                            const std::shared_ptr<core::GameClass>& root);
    const std::shared_ptr<platform::mvc::Injector>& getInjector() const { return injector(); }
};

}  // namespace bingo
