#pragma once

#include <cstdint>

namespace core {

// One filter entry of a keyframe script, with every value it carries (defaults where the
// script leaves one out).
struct ScriptFilter {
    enum class Type { Glow, Blur };

    Type type = Type::Glow;
    double alpha = 1;
    std::uint32_t color = 0xFF0000;
    double blurX = 6, blurY = 6;
    int quality = 1;
    double strength = 2;
    bool inner = false;
    bool knockout = false;
};

}  // namespace core
