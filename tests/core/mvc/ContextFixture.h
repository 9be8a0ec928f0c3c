/*
 * Gives tests a base class in which a dispatched request event reaches the command bound to it,
 * and through that command the injector, command map or mediator map. A derived fixture calls this
 * SetUp before adding its own mappings and this TearDown after undoing them. The host runs on a
 * VirtualClock, so a test moves time forward by advancing the host instead of waiting.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/commands/mvc/DynamicCommandMapCommand.h"
#include "core/commands/mvc/DynamicInjectorCommand.h"
#include "core/commands/mvc/DynamicMediatorsMapCommand.h"
#include "core/commands/mvc/GetInjectorCommand.h"
#include "core/events/mvc/DynamicCommandMapEvent.h"
#include "core/events/mvc/DynamicInjectorEvent.h"
#include "core/events/mvc/DynamicMediatorsMapEvent.h"
#include "core/events/mvc/GetInjectorEvent.h"
#include "core/mvc/BaseContext.h"
#include "core/utils/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/host/VirtualClock.h"

namespace core::testing {

using platform::mvc::ClassRef;

// A started context whose view is on stage, with the framework's request commands bound the way
// the start-up command map binds them, and the log captured.
class ContextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed first, so that lines logged during the mappings below are captured too.
        Log::setDebugOutput([this](const std::string& line) { lines.push_back(line); });
        // The context was already built on root during member initialization, so root joins the
        // stage only after its context exists. Views added under root later are then on the stage
        // as well.
        stage->addChild(root);
        auto& commands = *context->commandMap();
        commands.mapEvent(GetInjectorEvent::GET, ClassRef::of<GetInjectorCommand>());
        commands.mapEvent(DynamicCommandMapEvent::MAP, ClassRef::of<DynamicCommandMapCommand>());
        commands.mapEvent(DynamicCommandMapEvent::UN_MAP, ClassRef::of<DynamicCommandMapCommand>());
        for (const char* type : {DynamicInjectorEvent::MAP_CLASS, DynamicInjectorEvent::MAP_SINGLETON,
                                 DynamicInjectorEvent::MAP_SINGLETON_OF, DynamicInjectorEvent::MAP_VALUE,
                                 DynamicInjectorEvent::UNMAP_CLASS}) {
            commands.mapEvent(type, ClassRef::of<DynamicInjectorCommand>());
        }
        commands.mapEvent(DynamicMediatorsMapEvent::MAP, ClassRef::of<DynamicMediatorsMapCommand>());
        commands.mapEvent(DynamicMediatorsMapEvent::UNMAP, ClassRef::of<DynamicMediatorsMapCommand>());
    }
    // The log sink holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override { Log::setDebugOutput(nullptr); }

    void dispatch(const std::shared_ptr<platform::events::Event>& event) { context->dispatchEvent(event); }
    platform::mvc::Injector& injector() { return *context->injector(); }

    // Declaration order matters here: the host is built before the display objects and the context
    // and is destroyed after them, and root must exist before it is passed to the context.
    platform::host::Host host{std::make_unique<platform::host::VirtualClock>()};
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>();
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    std::unique_ptr<BaseContext> context = std::make_unique<BaseContext>(root, false);
    // Every log line, reports included, without its time.
    std::vector<std::string> lines;
};

}  // namespace core::testing
