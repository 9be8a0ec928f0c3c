#include "platform/gpu/Context.h"

#include <functional>

#include "platform/gpu/ConcreteTexture.h"

namespace platform::gpu {

std::vector<ConcreteTexture*>& Context::textures() {
    static std::vector<ConcreteTexture*> all;
    return all;
}

void Context::loseContext() {
    lost_ = true;
    for (ConcreteTexture* t : textures()) t->lose();
}

void Context::restoreContext() {
    lost_ = false;
    std::vector<std::function<void()>> hooks;
    for (ConcreteTexture* t : textures())
        if (t->onRestore()) hooks.push_back(t->onRestore());
    for (auto& hook : hooks) hook();
}

}  // namespace platform::gpu
