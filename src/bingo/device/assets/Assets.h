#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace bingo {

class PackedSound;

// The sounds embedded in the asset pack, each under the key of its file: the caller's voice
// lines under "female_new_1/" and the sound effects named by 32 hexadecimal digits. The build
// generates the files into the pack's folder; the table is what it holds.
class Assets {
public:
    Assets() = delete;

    // Extension, "_", then the stem with every "/" made "_", all in upper case:
    // "female_new_1/b1.mp3" gives "MP3_FEMALE_NEW_1_B1".
    static std::string keyOf(const std::string& fileUrl);
    // The class of that file; null when the pack holds no such key.
    static std::shared_ptr<PackedSound> getAsset(const std::string& fileUrl);

    // The pack's folder: the build's generated one unless set (tests, an installed copy).
    static std::filesystem::path folder();
    static void setFolder(std::filesystem::path folder);
    // How many sounds the pack holds.
    static std::size_t size();
};

}  // namespace bingo
