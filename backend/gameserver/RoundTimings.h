#pragma once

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
};

}  // namespace backend
