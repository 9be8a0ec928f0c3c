#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/art/ArtLibrary.h"
#include "platform/value/Value.h"

namespace platform::art {

// Reads an art library document (FORMAT.md). A document that breaks the format is refused as a
// whole with a readable reason; unknown keys are ignored.
class ArtLibraryReader {
public:
    static constexpr int kMaxDepth = 24;
    static constexpr int kMaxNodes = 100000;
    static constexpr int kMaxFrames = 10000;

    static std::shared_ptr<ArtLibrary> read(std::string_view text, std::string* error = nullptr);
    static std::shared_ptr<ArtLibrary> readDocument(const Value& document, std::string* error = nullptr);
};

}  // namespace platform::art
