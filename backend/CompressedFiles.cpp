#include "backend/CompressedFiles.h"

#include "backend/Gzip.h"

namespace backend {

std::shared_ptr<const std::string> CompressedFiles::gzipped(const std::filesystem::path& file,
                                                            const std::string& content) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    {
        std::lock_guard lock(mutex_);
        const auto found = entries_.find(file.string());
        if (!ec && found != entries_.end() && found->second.size == content.size() && found->second.written == written)
            return found->second.compressed;
    }
    // Compressed outside the lock: two first requests at once may both do it, and one entry stays.
    auto compressed = std::make_shared<const std::string>(Gzip::compress(content));
    if (!ec) {
        std::lock_guard lock(mutex_);
        entries_[file.string()] = Entry{content.size(), written, compressed};
    }
    return compressed;
}

}  // namespace backend
