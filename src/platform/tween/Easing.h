#pragma once

#include <string_view>

namespace platform::tween {

// Easing curves: progress 0..1 of time to progress of the value (which may overshoot).
class Easing {
public:
    using Function = double (*)(double);

    static double linear(double t);
    static double quadIn(double t);
    static double quadOut(double t);  // the default curve
    static double quadInOut(double t);
    static double cubicIn(double t);
    static double cubicOut(double t);
    static double cubicInOut(double t);
    static double sineIn(double t);
    static double sineOut(double t);
    static double circOut(double t);
    static double sineInOut(double t);
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);
    static double elasticOut(double t);
    static double bounceIn(double t);
    static double bounceOut(double t);
    static double bounceInOut(double t);

    // By the tweening library's names ("Linear.easeNone", "Bounce.easeOut", "Quad.easeInOut",
    // "Strong.easeOut" ...); unknown or empty names give the default curve.
    static Function byName(std::string_view name);
};

}  // namespace platform::tween
