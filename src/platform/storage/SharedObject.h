#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/value/Value.h"

namespace platform::storage {

// A local shared object: a named, persistent map of values kept in one file per name under the
// application's storage folder. The file is the JSON text of the data object (texts, numbers,
// Booleans, null and nested arrays and objects round-trip; integral numbers read back as Int).
// Every flush rewrites the file atomically. A damaged file opens as an empty store and says so
// through loadError(), so the caller can report it.
class SharedObject {
public:
    // Stores opened from now on live under this folder.
    static void setStorageFolder(std::filesystem::path folder);
    static const std::filesystem::path& storageFolder();

    // The store of that name; one instance per name while anybody holds it. Nothing (and an
    // error) for a name that is not 1 to 100 letters, digits, "_", "-" or "." (not leading).
    static std::shared_ptr<SharedObject> getLocal(const std::string& name, std::string* error = nullptr);

    ~SharedObject();
    SharedObject(const SharedObject&) = delete;
    SharedObject& operator=(const SharedObject&) = delete;

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    // The stored map, changed in place by callers; an empty Object after close().
    const Value& data() const { return data_; }
    // Why the file could not be read when it was opened; empty when it was fine or absent.
    const std::string& loadError() const { return loadError_; }

    // Writes the data to the file; false (and an error) when that failed. minDiskSpace asks that
    // much free room of the folder's file system first.
    bool flush(std::uintmax_t minDiskSpace = 0, std::string* error = nullptr);
    // Empties the data and deletes the file.
    void clear();
    // Detaches this instance: its data empties and later flushes do nothing.
    void close();
    bool isClosed() const { return closed_; }

private:
    SharedObject(std::string name, std::filesystem::path path);

    std::string name_;
    std::filesystem::path path_;
    Value data_;
    std::string loadError_;
    bool closed_ = false;
};

}  // namespace platform::storage
