/*
 * Turns encoded bytes into a mixer chunk owned by one Sound, which frees it when the last holder
 * lets go. The chunk is converted to the open device's format, so the device must be open before
 * decoding, and the length follows from that format.
 */
#include "platform/sound/Sound.h"

#include <SDL_mixer.h>

#include "platform/sound/AudioDevice.h"

namespace platform::sound {

Sound::~Sound() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<Sound> Sound::decode(const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "no sound data";
        return nullptr;
    }
    if (!AudioDevice::open(error)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The mixer does not close the stream itself on every failure path, so it is closed here.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk || chunk->alen == 0) {
        if (error) *error = chunk ? "the sound has no samples" : Mix_GetError();
        if (chunk) Mix_FreeChunk(chunk);
        return nullptr;
    }
    // At 44100 Hz, 2 channels and 2 bytes a sample this is 176.4, so 176400 bytes last 1000 ms.
    double bytesPerMs = AudioDevice::frequency() * AudioDevice::channels() * AudioDevice::bytesPerSample() / 1000.0;
    return std::shared_ptr<Sound>(new Sound(chunk, chunk->alen / bytesPerMs));
}

// With a null chunk only the duration counts; MixerSoundBackend::play() returns null for such a
// sound.
std::shared_ptr<Sound> Sound::silence(double durationMs) {
    return std::shared_ptr<Sound>(new Sound(nullptr, durationMs));
}

}  // namespace platform::sound
