/*
 * Extends the framework's context with a way to publish root parameters and with the common
 * clean-up interface.
 */
#pragma once

#include <memory>

#include "core/interfaces/ICleanable.h"
#include "platform/mvc/Context.h"

namespace core {

class BaseContext : public platform::mvc::Context, public ICleanable {
public:
    explicit BaseContext(std::shared_ptr<platform::display::DisplayObjectContainer> contextView = nullptr,
                         bool autoStartup = true)
        : Context(std::move(contextView), autoStartup) {}

    // Maps params as the untyped value named "rootParams".
    void injectRootParams(const platform::Value& params);
    // Does nothing at this level; a subclass that holds resources overrides it.
    void cleanUp() override {}
};

}  // namespace core
