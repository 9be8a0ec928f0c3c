#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::mvc {
class Injector;
}

namespace bingo {

struct FileStreamMetaData;

// The device's folder of downloaded assets and the reads from it in flight, at most
// CmdAssetLoadAir::MAX_ACTIVE_LOADERS at once. The game root holds one for the app's whole life and maps it into
// every context it starts, so the folder is set up (and on the device build emptied) once; a
// context started without a root (a test's) gets one of its own.
class AssetFileCache : public std::enable_shared_from_this<AssetFileCache> {
public:
    // The context's cache, mapped into it first when it has none; without a context, a new one.
    static std::shared_ptr<AssetFileCache> of(const std::shared_ptr<platform::mvc::Injector>& injector);

    // The folder under the storage folder, set up at the first call; emptied then when clear.
    const std::filesystem::path& folder(bool clear);
    // The file of that name in the folder, none when the name leads out of it.
    std::optional<std::filesystem::path> fileOf(const std::string& cacheName, bool clear);

    // Reads the entry's file once a running read is free.
    void queueRead(std::shared_ptr<FileStreamMetaData> entry);
    std::size_t runningReads() const { return running_.size(); }
    std::size_t waitingReads() const { return waiting_.size(); }

private:
    void startReads();

    std::optional<std::filesystem::path> folder_;
    std::deque<std::shared_ptr<FileStreamMetaData>> waiting_;
    std::vector<std::shared_ptr<FileStreamMetaData>> running_;
};

}  // namespace bingo
