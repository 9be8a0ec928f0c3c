#include "platform/gpu/Context.h"

#include <functional>

#include "platform/gpu/ConcreteTexture.h"

namespace platform::gpu {

std::vector<ConcreteTexture*>& Context::textures() {
    // Never destroyed: textures held by other statics may go after it at exit.
    static auto* all = new std::vector<ConcreteTexture*>;
    return *all;
}

void Context::loseContext() {
    lost_ = true;
    for (ConcreteTexture* t : textures())
        t->lose();
}

void Context::restoreContext() {
    lost_ = false;
    std::vector<std::function<void()>> hooks;
    for (ConcreteTexture* t : textures())
        if (t->onRestore()) hooks.push_back(t->onRestore());
    for (auto& hook : hooks)
        hook();
}

}  // namespace platform::gpu
