#include "SoundOutput.h"

#include <memory>

#include "core/utils/Log.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/MixerSoundBackend.h"
#include "platform/sound/SoundBackend.h"

void SoundOutput::install() {
    using namespace platform::sound;
    std::string reason;
    // Without a device the mixer still opens on SDL's dummy driver, so sounds decode and end in
    // time, but nothing can be heard: the silent backend times them the same way.
    if (!AudioDevice::open(&reason) || AudioDevice::onFallback(&reason)) {
        core::Log::log("No audio device (" + reason + "): the game plays without sound");
        SoundBackend::install(nullptr);
        return;
    }
    SoundBackend::install(std::make_shared<MixerSoundBackend>());
}
