/*
 * Maps store names to JSON files and keeps a registry of open stores, so that holders of one name
 * share one instance. getLocal() checks the name, looks in the registry and otherwise builds a
 * store, whose constructor loads the file. Changes stay in memory until flush() passes them to
 * FileIO. The registry has no lock.
 */
#include "platform/storage/SharedObject.h"

#include <cstdlib>
#include <map>
#include <system_error>

#include "platform/storage/FileIO.h"
#include "platform/value/Json.h"

namespace platform::storage {

namespace fs = std::filesystem;

namespace {

// A variable that is set but empty counts as unset. With only HOME=/home/u, this gives
// /home/u/.local/share/bingo.
fs::path defaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "bingo";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "bingo";
    return fs::current_path() / "storage";
}

fs::path& folder() {
    static fs::path path = defaultFolder();
    return path;
}

// Weak pointers, so the registry does not keep a store alive.
std::map<fs::path, std::weak_ptr<SharedObject>>& openStores() {
    static std::map<fs::path, std::weak_ptr<SharedObject>> stores;
    return stores;
}

// With no slash and no leading dot, a name cannot be ".." or point outside the storage folder.
bool validName(const std::string& name) {
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

void SharedObject::setStorageFolder(fs::path path) {
    folder() = std::move(path);
}

const fs::path& SharedObject::storageFolder() {
    return folder();
}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name, std::string* error) {
    if (!validName(name)) {
        if (error) *error = "invalid store name \"" + name + "\"";
        return nullptr;
    }
    fs::path path = folder() / (name + ".json");
    auto& stores = openStores();
    if (auto it = stores.find(path); it != stores.end()) {
        // A closed store may still be held by someone; it is passed over and its entry replaced by
        // a new instance that reads the file again.
        if (auto open = it->second.lock(); open && !open->closed_) return open;
    }
    std::shared_ptr<SharedObject> store(new SharedObject(name, path));
    stores[path] = store;
    return store;
}

SharedObject::SharedObject(std::string name, fs::path path)
    : name_(std::move(name)),
      path_(std::move(path)),
      data_(Value::object()) {
    // An absent file is the normal first use and leaves loadError_ empty.
    if (!FileIO::exists(path_)) return;
    std::string readError;
    auto text = FileIO::read(path_, &readError);
    if (!text) {
        loadError_ = readError;
        return;
    }
    std::string parseError;
    auto parsed = Json::parse(*text, &parseError);
    if (!parsed) {
        loadError_ = "damaged store " + path_.string() + ": " + parseError;
    } else if (!parsed->isObject()) {
        loadError_ = "damaged store " + path_.string() + ": not an object";
    } else {
        data_ = *parsed;
    }
}

SharedObject::~SharedObject() {
    auto& stores = openStores();
    // After a close and reopen, the entry under this path belongs to the newer instance; it has
    // not expired, so it stays.
    if (auto it = stores.find(path_); it != stores.end() && it->second.expired()) stores.erase(it);
}

bool SharedObject::flush(std::uintmax_t minDiskSpace, std::string* error) {
    if (closed_) {
        if (error) *error = "store " + name_ + " is closed";
        return false;
    }
    if (minDiskSpace > 0) {
        std::error_code ec;
        // The free space can only be asked of a folder that exists.
        fs::create_directories(path_.parent_path(), ec);
        auto space = fs::space(path_.parent_path(), ec);
        // If the space cannot be determined, the write is tried anyway.
        if (!ec && space.available < minDiskSpace) {
            if (error) *error = "not enough room for store " + name_;
            return false;
        }
    }
    // With background writes on, true means only that the text was queued.
    return FileIO::writeAtomic(path_, Json::stringify(data_), error);
}

void SharedObject::clear() {
    for (const auto& key : data_.keys())
        data_.remove(key);
    // This waits for a queued flush first, so an earlier one cannot recreate the file.
    FileIO::remove(path_);
}

// Writes nothing: changes since the last flush are dropped and the file stays as it was.
void SharedObject::close() {
    closed_ = true;
    data_ = Value::object();
}

}  // namespace platform::storage
