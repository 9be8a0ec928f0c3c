/*
 * Forwards to a shared saved-data store and tolerates having none: data is then a fresh empty
 * object and the operations report false.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSLocalStore.h"

#include "core/data/LocalSavedData.h"

namespace bingo {

platform::Value OfflineSFSLocalStore::data() {
    return _store ? _store->data() : platform::Value::object();
}

bool OfflineSFSLocalStore::flush() {
    return _store && _store->flush();
}

bool OfflineSFSLocalStore::clearAll() {
    return _store && _store->clearAll();
}

// Cleans up before dropping the reference; a second call does nothing.
void OfflineSFSLocalStore::close() {
    if (_store) {
        _store->cleanUp();
        _store.reset();
    }
}

}  // namespace bingo
