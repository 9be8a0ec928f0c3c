#pragma once

#include <map>

#include "core/services/assetsloader/AssetLoaderBase.h"
#include "platform/sound/Sound.h"

namespace core {

// Loads a file as bytes; JSON files become their parsed object and sounds are decoded (and kept
// in the sound cache, by the MD5 digest of the URL, for the life of the process).
class BinaryAssetLoader : public AssetLoaderBase {
public:
    using AssetLoaderBase::AssetLoaderBase;

    static std::map<std::string, platform::sound::SoundPtr>& soundCache();

protected:
    void startLoad() override;
    void received(std::vector<std::uint8_t>& body) override;
};

}  // namespace core
