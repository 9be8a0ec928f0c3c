#pragma once

#include <filesystem>
#include <memory>

#include "platform/sound/Sound.h"
#include "platform/value/NativeObject.h"

namespace bingo {

// One sound file of the asset pack: a class whose instances are the decoded sound, ready to
// play. The file is decoded on the first instance and shared by the later ones.
class PackedSound : public platform::NativeObject {
public:
    explicit PackedSound(std::filesystem::path file) : _file(std::move(file)) {}

    const std::filesystem::path& file() const { return _file; }
    // Null, logged, when the file cannot be read or decoded.
    platform::sound::SoundPtr create();

private:
    std::filesystem::path _file;
    platform::sound::SoundPtr _decoded;
};

}  // namespace bingo
