/*
 * Reads and decodes a packed sound when it is first asked for and keeps the result; a failed
 * attempt keeps nothing, so the next call reads the file again.
 */
#include "bingo/device/assets/PackedSound.h"

#include "core/utils/Log.h"
#include "platform/storage/FileIO.h"

namespace bingo {

platform::sound::SoundPtr PackedSound::create() {
    if (_decoded) return _decoded;
    std::string error;
    auto bytes = platform::storage::FileIO::read(_file, &error);
    if (bytes)
        _decoded = platform::sound::Sound::decode(std::vector<std::uint8_t>(bytes->begin(), bytes->end()), &error);
    if (!_decoded) core::Log::log("[PackedSound] cannot play " + _file.filename().string() + ": " + error);
    return _decoded;
}

}  // namespace bingo
