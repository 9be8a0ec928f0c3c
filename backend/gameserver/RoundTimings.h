#pragma once

#include <functional>

namespace backend {

// How a round of the loopback game server is paced. The defaults are the production timings;
// tests shorten them to play a whole round in moments.
struct RoundTimings {
    int startCountDownSeconds = 30;
    int endCountDownSeconds = 10;
    // Length of one count-down second.
    int countDownStepMs = 1000;
    int callIntervalMs = 4500;
    int pauseBetweenRoundsMs = 5000;
    // Asked on the game's thread before each number is called, with that number: true holds the
    // call and asks again a millisecond later. A client on a virtual clock holds each call until it
    // has caught up with the last one; empty: every call comes after its interval.
    std::function<bool(int number)> holdCall;
};

}  // namespace backend
