/*
 * Sets up the folder of downloaded assets and lines up the reads from it. queueRead puts an entry
 * at the end of the waiting queue, and startReads moves the front one to the running list and
 * opens its stream. When the stream answers, the requester's callback runs first, then the entry's
 * done hook takes it off the list and starts the next read.
 */
#include "bingo/device/commands/AssetFileCache.h"

#include <algorithm>
#include <system_error>

#include "bingo/device/commands/CmdAssetLoadAir.h"
#include "bingo/device/commands/FileStreamMetaData.h"
#include "platform/host/Host.h"
#include "platform/mvc/SharedValue.h"
#include "platform/storage/SharedObject.h"

namespace bingo {

using platform::Value;
namespace fs = std::filesystem;

std::shared_ptr<AssetFileCache> AssetFileCache::of(const std::shared_ptr<platform::mvc::Injector>& injector) {
    return platform::mvc::sharedValue<AssetFileCache>(injector);
}

const fs::path& AssetFileCache::folder(bool clear) {
    // clear counts only at the first call; later the stored path is returned whatever it says.
    // File system errors are dropped, and clearing removes the folder itself too, so callers must
    // not rely on its existing.
    if (!folder_) {
        folder_ = platform::storage::SharedObject::storageFolder().string() + CmdAssetLoadAir::CACHE_AST_FOLDER;
        std::error_code ec;
        fs::create_directories(*folder_, ec);
        if (clear) fs::remove_all(*folder_, ec);
    }
    return *folder_;
}

std::optional<fs::path> AssetFileCache::fileOf(const std::string& cacheName, bool clear) {
    return CmdAssetLoadAir::resolveUnder(folder(clear), cacheName);
}

void AssetFileCache::queueRead(std::shared_ptr<FileStreamMetaData> entry) {
    // The hook holds the cache weakly, so a read that ends after the cache is gone touches
    // nothing.
    std::weak_ptr<AssetFileCache> weak = weak_from_this();
    entry->done = [weak](FileStreamMetaData& finished) {
        const auto cache = weak.lock();
        if (!cache) return;
        auto& running = cache->running_;
        running.erase(
            std::remove_if(running.begin(), running.end(), [&](const auto& e) { return e.get() == &finished; }),
            running.end());
        cache->startReads();
    };
    waiting_.push_back(std::move(entry));
    startReads();
}

void AssetFileCache::startReads() {
    // One start per call is enough: each new entry and each finished read calls this once.
    if (running_.size() >= CmdAssetLoadAir::MAX_ACTIVE_LOADERS || waiting_.empty()) return;
    auto entry = waiting_.front();
    waiting_.pop_front();
    running_.push_back(entry);
    entry->stream = std::make_shared<core::AirFileStream>();
    // The entry owns the stream and the stream holds this callback, so a strong reference here
    // would keep all three alive.
    std::weak_ptr<FileStreamMetaData> weak = entry;
    entry->stream->read(entry->file, Value::function(platform::Callback([weak](const Value& result, const Value&) {
                            auto live = weak.lock();
                            if (!live) return;
                            // The reader is still answering: the entry (and its reader) go on the next loop turn.
                            if (auto* host = platform::host::Host::current()) host->defer([live] {});
                            // The entry drops its references before the requester hears, then the next read starts.
                            platform::Callback callback = std::move(live->callback);
                            const Value data = std::move(live->callbackData);
                            auto done = std::move(live->done);
                            if (callback.arity() > 1)
                                callback.call({result, data});
                            else if (callback.arity() == 1)
                                callback.call({result});
                            else if (callback)
                                callback.call();
                            // A read queued from within the callback still finds this one counted
                            // as running, and may have to wait for this hook.
                            if (done) done(*live);
                        })));
}

}  // namespace bingo
