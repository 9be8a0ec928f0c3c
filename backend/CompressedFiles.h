#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace backend {

// The served documents gzip-compressed once each: the art's JSON is asked for at every start of
// the game, and compressing it per request costs more than all else the start asks of the back
// end. An entry is made again when its file's size or time changes.
class CompressedFiles {
public:
    // The compressed form of the file whose content is given.
    std::shared_ptr<const std::string> gzipped(const std::filesystem::path& file, const std::string& content);

private:
    struct Entry {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        std::shared_ptr<const std::string> compressed;
    };

    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

}  // namespace backend
