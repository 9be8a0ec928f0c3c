#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "core/device/AirFileStream.h"
#include "platform/value/Callback.h"
#include "platform/value/Value.h"

namespace bingo {

// One queued read of a cached file: the reader, the file, the requester's callback with its
// data, and the queue's completion hook.
struct FileStreamMetaData {
    std::shared_ptr<core::AirFileStream> stream;
    std::filesystem::path file;
    platform::Callback callback;
    platform::Value callbackData;
    std::function<void(FileStreamMetaData&)> done;
};

}  // namespace bingo
