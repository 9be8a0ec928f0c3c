// Feeds arbitrary bytes to the art library reader and the keyframe script reader, both as
// documents that arrive from the network.
// Fuzzes: bingo_core
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/view/animator/KeyframeScript.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/value/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the frame count and the key format of the script reading.
    int frames = data[0] % 64;
    int format = (data[0] & 0x80) ? 2 : 1;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    if (auto library = platform::art::ArtLibraryReader::read(text)) {
        platform::art::ClassSpace space;
        space.define(library);
        for (const auto& symbol : library->symbols())
            space.getDefinition(symbol->name)->create();
    }
    core::KeyframeScript::read(platform::Value(std::string(text)), frames, format);
    return 0;
}
