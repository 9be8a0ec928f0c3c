/*
 * Opens the process's one audio output on first demand, retrying with SDL's dummy driver when that
 * fails. The outcome stays in one shared state, so later calls only report it. The format getters
 * open nothing: before a successful open they give the defaults.
 */
#include "platform/sound/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

namespace platform::sound {

namespace {

struct State {
    bool tried = false;
    bool open = false;
    bool fallback = false;
    std::string error;
    std::string fallbackReason;
    int frequency = 44100;
    int channels = 2;
    int bytesPerSample = 2;
};

State& state() {
    static State s;
    return s;
}

bool tryOpen(State& s) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        s.error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        s.error = Mix_GetError();
        // Undoes the init above, so that a second attempt starts audio afresh and reads the driver
        // setting again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&s.frequency, &format, &s.channels);
    // Per sample of one channel: a 16-bit format gives 16 / 8 = 2.
    s.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return true;
}

void close() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_Quit();
}

}  // namespace

bool AudioDevice::open(std::string* error) {
    State& s = state();
    if (!s.tried) {
        s.tried = true;
        s.open = tryOpen(s);
        if (!s.open) {
            // Kept apart, since a failed second attempt overwrites `error`.
            s.fallbackReason = s.error;
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            s.open = tryOpen(s);
            s.fallback = s.open;
        }
        if (s.open) std::atexit(close);
    }
    if (!s.open && error) *error = s.error;
    return s.open;
}

bool AudioDevice::onFallback(std::string* reason) {
    State& s = state();
    // May itself make the first open; false also when both attempts failed.
    if (!open()) return false;
    if (s.fallback && reason) *reason = s.fallbackReason;
    return s.fallback;
}

int AudioDevice::frequency() {
    return state().frequency;
}
int AudioDevice::channels() {
    return state().channels;
}
int AudioDevice::bytesPerSample() {
    return state().bytesPerSample;
}

}  // namespace platform::sound
