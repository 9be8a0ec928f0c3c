#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

// Whole-file reads and writes. Writes go to a temporary file beside the target that is then
// renamed over it, so a crash mid-write leaves either the old file or the new one, never half.
class FileIO {
public:
    static std::optional<std::string> read(const std::filesystem::path& path, std::string* error = nullptr);
    static bool writeAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);
    static bool exists(const std::filesystem::path& path);
    static bool remove(const std::filesystem::path& path);
};

}  // namespace platform::storage
