/*
 * Turns fetched bytes into the value that suits the URL's file type: a decoded sound, a parsed
 * object or the raw bytes. startLoad() completes from the sound cache on a hit and otherwise
 * leaves the fetch to the base class. received() fills that cache, so both must build the key the
 * same way.
 */
#include "core/services/assetsloader/BinaryAssetLoader.h"

#include "core/services/assetsloader/AssetCaches.h"
#include "core/services/assetsloader/AssetsUtils.h"
#include "core/utils/JsonHelpers.h"
#include "platform/crypto/Md5.h"

namespace core {

using platform::Value;

void BinaryAssetLoader::startLoad() {
    if (AssetsUtils::getFileType(url()) == AssetsUtils::SOUND) {
        auto it = caches_.sounds.find(platform::crypto::Md5::hex(url()));
        if (it != caches_.sounds.end()) {
            callComplete(Value::native(it->second));
            return;
        }
    }
    AssetLoaderBase::startLoad();
}

void BinaryAssetLoader::received(std::vector<std::uint8_t>& body) {
    std::string kind = AssetsUtils::getFileType(url());
    if (kind == AssetsUtils::SOUND) {
        std::string error;
        auto sound = platform::sound::Sound::decode(body, &error);
        // The sound is cached for a just-load request too, although that request itself completes
        // with the raw bytes at the end.
        if (sound) caches_.sounds[platform::crypto::Md5::hex(url())] = sound;
        if (!justLoad()) {
            if (sound)
                callComplete(Value::native(sound));
            else
                failConversion("the sound cannot be decoded: " + error);
            return;
        }
    } else if (kind == AssetsUtils::JSON && !justLoad()) {
        callComplete(JsonHelpers::jsonObject(std::string(body.begin(), body.end())));
        return;
    }
    callComplete(Value::byteArray(std::move(body)));
}

}  // namespace core
