/*
 * Computes the easing curves as stateless functions and finds them by name through a fixed table.
 * In each curve 0 maps to 0 and 1 to 1, apart from rounding. The two-part curves join halfway at
 * 0.5.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform::tween {

namespace {
// Sets how far the back curves swing past their ends: backIn(0.5) is about -0.088 and backOut(0.5)
// about 1.088.
constexpr double kBack = 1.70158;
constexpr double kPi = std::numbers::pi;
}  // namespace

double Easing::linear(double t) {
    return t;
}
double Easing::quadIn(double t) {
    return t * t;
}
double Easing::quadOut(double t) {
    return t * (2 - t);
}
double Easing::quadInOut(double t) {
    // At 0.75 the second half gives -1 + 2.5 * 0.75 = 0.875, mirroring 0.125 at 0.25.
    return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
}
double Easing::cubicIn(double t) {
    return t * t * t;
}
double Easing::cubicOut(double t) {
    double u = t - 1;
    return u * u * u + 1;
}
double Easing::cubicInOut(double t) {
    return t < 0.5 ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
}
double Easing::sineIn(double t) {
    return 1 - std::cos(t * kPi / 2);
}
double Easing::sineOut(double t) {
    return std::sin(t * kPi / 2);
}
double Easing::sineInOut(double t) {
    return -(std::cos(kPi * t) - 1) / 2;
}
double Easing::circOut(double t) {
    double u = t - 1;
    // The max keeps the root real when t lies outside 0..1: -0.1 would give 1 - 1.21.
    return std::sqrt(std::max(0.0, 1 - u * u));
}
double Easing::backIn(double t) {
    return t * t * ((kBack + 1) * t - kBack);
}
double Easing::backOut(double t) {
    double u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
double Easing::backInOut(double t) {
    constexpr double s = kBack * 1.525;
    // Doubled time runs 0..1 in the first half; the second is shifted to -1..0.
    double u = t * 2;
    if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
    u -= 2;
    return 0.5 * (u * u * ((s + 1) * u + s) + 2);
}
double Easing::elasticOut(double t) {
    // The formula alone would end near 1.0005, so the ends are returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    constexpr double period = 0.3;
    return std::pow(2, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}
double Easing::bounceOut(double t) {
    // As n equals d squared, n * t * t reaches 1 at t = 1 / d. The later arcs are centred on 1.5 /
    // d, 2.25 / d and 2.625 / d, dip to 0.75, 0.9375 and 0.984375, and meet at 1.
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double Easing::bounceIn(double t) {
    // The same curve run backwards and upside down: bounceOut(0.5) is 0.765625, so bounceIn(0.5)
    // is 0.234375.
    return 1 - bounceOut(1 - t);
}
double Easing::bounceInOut(double t) {
    return t < 0.5 ? bounceIn(t * 2) * 0.5 : bounceOut(t * 2 - 1) * 0.5 + 0.5;
}

Easing::Function Easing::byName(std::string_view name) {
    static const std::pair<std::string_view, Function> table[] = {
        {"Linear.easeNone", linear},      {"Linear.easeIn", linear},         {"Linear.easeOut", linear},
        {"Linear.easeInOut", linear},     {"Quad.easeIn", quadIn},           {"Quad.easeOut", quadOut},
        {"Quad.easeInOut", quadInOut},    {"Cubic.easeIn", cubicIn},         {"Cubic.easeOut", cubicOut},
        {"Cubic.easeInOut", cubicInOut},  {"Strong.easeIn", cubicIn},        {"Strong.easeOut", cubicOut},
        {"Strong.easeInOut", cubicInOut}, {"Sine.easeIn", sineIn},           {"Sine.easeOut", sineOut},
        {"Sine.easeInOut", sineInOut},    {"Back.easeIn", backIn},           {"Back.easeOut", backOut},
        {"Back.easeInOut", backInOut},    {"Elastic.easeOut", elasticOut},   {"Bounce.easeIn", bounceIn},
        {"Bounce.easeOut", bounceOut},    {"Bounce.easeInOut", bounceInOut}, {"Circ.easeOut", circOut},
    };
    for (const auto& [n, f] : table) {
        // Names match exactly, including case. "Elastic.easeIn" has no entry and so gets quadOut;
        // the result is never null.
        if (n == name) return f;
    }
    return quadOut;
}

}  // namespace platform::tween
