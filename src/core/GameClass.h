#pragma once

#include <memory>
#include <string>

#include "core/mvc/BaseContext.h"
#include "core/ns/nsGameEnvSetter.h"
#include "core/view/FlashSprite.h"

namespace core {

// Base of the application's root display class. initGame is the first step of every start and
// reload, and fixes the order: create the environment, store the root parameters in it, fill
// it, then start everything else.
class GameClass : public FlashSprite, protected nsGameEnvSetter::Open {
public:
    void initGame(const platform::Value& rootParams = platform::Value(nullptr));

    // Builds and starts the context; the subclass calls it when its renderer is ready.
    virtual void initContext() {}

protected:
    virtual void init() {}
    virtual void createEnvironment() {}
    virtual void updateEnvironment() {}

    std::shared_ptr<BaseContext> _context;
    std::string _environmentKey;
    platform::Value _rootParams{nullptr};
};

}  // namespace core
