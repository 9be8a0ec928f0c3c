#pragma once

#include <string>

namespace platform::sound {

// SDL's audio output with SDL_mixer on it, opened once for the process. Without a usable sound
// card it falls back to SDL's dummy driver, so sounds still decode and time out headless.
class AudioDevice {
public:
    // True when the mixer is open (opening it on the first call).
    static bool open(std::string* error = nullptr);
    // True when the mixer is open on SDL's dummy driver because no real device would open; the
    // reason is what the device said.
    static bool onFallback(std::string* reason = nullptr);
    static int frequency();
    static int channels();
    static int bytesPerSample();
};

}  // namespace platform::sound
