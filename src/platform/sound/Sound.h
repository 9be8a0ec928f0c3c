#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/NativeObject.h"

struct Mix_Chunk;

namespace platform::sound {

// A decoded sound, ready to play on any number of channels at once.
class Sound : public NativeObject {
public:
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Decodes MP3 (or WAV) bytes; null with a reason when they are not a sound.
    static std::shared_ptr<Sound> decode(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
    // A sound with no samples that lasts the given time (for the silent backend's tests).
    static std::shared_ptr<Sound> silence(double durationMs);

    double durationMs() const { return durationMs_; }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Sound(Mix_Chunk* chunk, double durationMs) : chunk_(chunk), durationMs_(durationMs) {}

    Mix_Chunk* chunk_;
    double durationMs_;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace platform::sound
