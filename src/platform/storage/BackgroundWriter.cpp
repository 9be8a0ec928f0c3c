/*
 * Hands file contents from callers to one writer thread through pending_, keyed by path. The
 * thread moves an entry to writing_, writes it unlocked and then wakes those waiting in settle().
 * One mutex guards both collections and the stop flag.
 */
#include "platform/storage/BackgroundWriter.h"

#include <iostream>

#include "platform/storage/FileIO.h"

namespace platform::storage {

BackgroundWriter& BackgroundWriter::shared() {
    static BackgroundWriter writer;
    return writer;
}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // What was handed over is still written before the process ends.
    if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::write(const std::filesystem::path& path, std::string data) {
    {
        std::lock_guard lock(mutex_);
        pending_[path] = std::move(data);
        // The thread starts with the first write, so a process that never writes has none.
        if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
    }
    wake_.notify_one();
}

void BackgroundWriter::settle(const std::filesystem::path& path) {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [&] { return !pending_.count(path) && !writing_.count(path); });
}

void BackgroundWriter::settle() {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [&] { return pending_.empty() && writing_.empty(); });
}

void BackgroundWriter::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !pending_.empty(); });
        // Reached with nothing pending only when stopping, so the queue is drained before the
        // thread ends.
        if (pending_.empty()) return;
        auto next = pending_.extract(pending_.begin());
        // Marked before the lock is released, so settle() never sees the file in neither
        // collection.
        writing_.insert(next.key());
        lock.unlock();
        std::string error;
        if (!FileIO::writeNow(next.key(), next.mapped(), &error)) std::cerr << "[FileIO] - " << error << "\n";
        lock.lock();
        // A failed write is cleared too, so waiters are released either way.
        writing_.erase(next.key());
        settled_.notify_all();
    }
}

}  // namespace platform::storage
