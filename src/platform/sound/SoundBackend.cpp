/*
 * Holds the process's one backend in a function static, which starts out silent.
 */
#include "platform/sound/SoundBackend.h"

#include "platform/sound/SilentSoundBackend.h"

namespace platform::sound {

namespace {
std::shared_ptr<SoundBackend>& installed() {
    static std::shared_ptr<SoundBackend> backend = std::make_shared<SilentSoundBackend>();
    return backend;
}
}  // namespace

SoundBackend& SoundBackend::current() {
    return *installed();
}

void SoundBackend::install(std::shared_ptr<SoundBackend> backend) {
    // Null puts a fresh silent backend in place, so current() always has something to dereference.
    installed() = backend ? std::move(backend) : std::make_shared<SilentSoundBackend>();
}

}  // namespace platform::sound
