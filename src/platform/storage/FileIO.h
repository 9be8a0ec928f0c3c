#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

// Whole-file reads and writes. Writes go to a temporary file beside the target, synced, that is
// then renamed over it, so a crash mid-write leaves either the old file or the new one, never
// half. With background writes on, writeAtomic hands the file to a writer thread and answers at
// once (a failure there is printed); reads, checks and removals of a file wait for its write.
class FileIO {
public:
    static std::optional<std::string> read(const std::filesystem::path& path, std::string* error = nullptr);
    static bool writeAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);
    // Writes and syncs on the calling thread, whatever the mode.
    static bool writeNow(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);
    static bool exists(const std::filesystem::path& path);
    static bool remove(const std::filesystem::path& path);

    static void setBackgroundWrites(bool on);
    // Returns once every write handed to the background has landed.
    static void settle();
};

}  // namespace platform::storage
