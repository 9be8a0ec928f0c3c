#pragma once

#include <vector>

namespace platform::gpu {

class ConcreteTexture;

// The GPU context's life: textures register here so that a lost context can drop their pixels
// and a restored one can call their restore hooks.
class Context {
public:
    static void loseContext();
    static void restoreContext();
    static bool isLost() { return lost_; }

private:
    friend class ConcreteTexture;
    static std::vector<ConcreteTexture*>& textures();
    static inline bool lost_ = false;
};

}  // namespace platform::gpu
