#pragma once

#include <memory>

#include "core/TestEnvironment.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/GameTimer.h"
#include "core/services/popup/PopupController.h"
#include "core/view/ViewPort.h"
#include "core/view/popup/Popup.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"

namespace core::testing {

// A popup whose art is there from the start, like one built in its constructor.
class ReadyPopup : public Popup, nsViewSetter::Open {
public:
    explicit ReadyPopup(bool strict = false) {
        _strictModal = strict;
        setAsset(nsViewSetterKey(), std::make_shared<platform::display::Sprite>());
    }
};

// A context with a 1024 x 768 viewport inside its view, a running 40 ms game timer on a virtual
// clock and a started popup controller.
class PopupFixture : public ContextFixture, protected nsVOSetter::Open {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        env = coretest::TestEnvironment::install();
        env->set(GameEnvironment::KEY_TIMER_DELAY, 40);
        env->set(GameEnvironment::KEY_GAME_RESOLUTION_WIDTH, 1024);
        env->set(GameEnvironment::KEY_GAME_RESOLUTION_HEIGHT, 768);
        viewport = ViewPort::create(root, nullptr, stage, platform::display::Rectangle(0, 0, 1024, 768),
                                    platform::display::Rectangle(0, 0, 1024, 768), false);
        env->setNative(GameEnvironment::KEY_VIEWPORT, viewport);
        injector().mapSingleton<GameTimer>();
        injector().mapSingleton<PopupController>();
        timer = injector().getInstance<GameTimer>();
        controller = injector().getInstance<PopupController>();
        timer->startTimer();
        controller->initService();
    }
    void TearDown() override {
        coretest::TestEnvironment::uninstall();
        ContextFixture::TearDown();
    }

    bool isOpen(const std::shared_ptr<Popup>& popup) const {
        return popup->status() == Popup::STATUS_ON_STAGE && popup->parent() == viewport->popupContainer().get();
    }

    std::shared_ptr<coretest::TestEnvironment> env;
    std::shared_ptr<ViewPort> viewport;
    std::shared_ptr<GameTimer> timer;
    std::shared_ptr<PopupController> controller;
};

}  // namespace core::testing
