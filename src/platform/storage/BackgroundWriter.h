#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace platform::storage {

// Writes whole files atomically on a thread of its own, so that the loop never waits for the
// disk to sync. A file's writes land in the order given; one not yet begun is replaced by a newer
// one of the same file, which holds all of it. Readers of a file wait for its pending write.
class BackgroundWriter {
public:
    static BackgroundWriter& shared();
    ~BackgroundWriter();

    void write(const std::filesystem::path& path, std::string data);
    // Returns once nothing is pending for that file (for every file, without one).
    void settle(const std::filesystem::path& path);
    void settle();

private:
    BackgroundWriter() = default;
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_, settled_;
    std::map<std::filesystem::path, std::string> pending_;
    std::set<std::filesystem::path> writing_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform::storage
