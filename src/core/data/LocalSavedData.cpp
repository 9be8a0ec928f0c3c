/*
 * Keeps two copies of the data: a working map that callers change and the shared object's stored
 * map. initialize fills the first from the second, and flush compares them and writes the
 * differences key by key. Changes reach the device only through flush.
 */
#include "core/data/LocalSavedData.h"

#include "core/utils/Log.h"
#include "platform/storage/SharedObject.h"
#include "platform/value/Json.h"

namespace core {

using platform::Value;
using platform::storage::SharedObject;

namespace {

// Nested values are compared by content: the working data is a copy of the stored one.
bool sameValue(const Value& a, const Value& b) {
    if (a.isContainer() && b.isContainer()) return platform::Json::stringify(a) == platform::Json::stringify(b);
    return a.strictEquals(b);
}

}  // namespace

LocalSavedData::LocalSavedData() : data_(Value::object()) {}

LocalSavedData::~LocalSavedData() = default;

void LocalSavedData::initialize(const std::string& name) {
    if (initialized_) return;
    // Set before the attempt, so a failed opening is not tried again.
    initialized_ = true;
    std::string error;
    sharedObject_ = SharedObject::getLocal(name, &error);
    if (!sharedObject_) {
        Log::logError("LocalSavedData.initialize", Value(error));
        return;
    }
    // A load error is logged but does not stop the opening; work goes on with whatever data the
    // store holds.
    if (!sharedObject_->loadError().empty()) {
        Log::logError("LocalSavedData.initialize", Value(sharedObject_->loadError()));
    }
    opened_ = true;
    // The deep copy keeps nested changes by callers out of the stored map; otherwise flush would
    // see no difference and skip them.
    data_ = sharedObject_->data().deepCopy();
}

Value LocalSavedData::data() const {
    return opened_ ? data_ : Value::object();
}

// Changes one stored key and flushes at once; a null value means delete. The earlier state is kept
// beforehand to undo a failed flush.
bool LocalSavedData::writeKey(const std::string& key, const Value* value) {
    const Value& stored = sharedObject_->data();
    bool had = stored.has(key);
    Value previous = stored.get(key);
    if (value) {
        stored.set(key, *value);
    } else {
        stored.remove(key);
    }
    if (sharedObject_->flush(TOTAL_BYTES)) return true;
    // The failed key goes back to what the device holds, so the next flush tries it again.
    if (had) {
        stored.set(key, previous);
    } else {
        stored.remove(key);
    }
    return false;
}

bool LocalSavedData::flush() {
    if (!sharedObject_) return false;
    bool result = true;
    const Value& stored = sharedObject_->data();
    for (const auto& key : data_.keys()) {
        Value working = data_.get(key);
        if (stored.has(key) && sameValue(stored.get(key), working)) continue;
        // writeKey stands before the && so that it runs even after an earlier key has failed.
        result = writeKey(key, &working) && result;
    }
    // Keys missing from the working map were removed by a caller and are now deleted from the
    // store.
    for (const auto& key : stored.keys()) {
        if (!data_.has(key)) result = writeKey(key, nullptr) && result;
    }
    return result;
}

// Both copies are emptied together, so a later flush does not write the old keys back.
bool LocalSavedData::clearAll() {
    if (!sharedObject_) return false;
    sharedObject_->clear();
    for (const auto& key : data_.keys())
        data_.remove(key);
    return true;
}

// Drops the store without flushing. Afterwards flush and clearAll return false, while data still
// gives the working map.
void LocalSavedData::cleanUp() {
    sharedObject_.reset();
}

}  // namespace core
