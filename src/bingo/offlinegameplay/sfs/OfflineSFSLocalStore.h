#pragma once

#include <memory>

#include "rules/offlinegameplay/sfs/OfflineSFSStore.h"

namespace core {
class LocalSavedData;
}

namespace bingo {

// A local store of the app as the local game server uses it.
class OfflineSFSLocalStore : public OfflineSFSStore {
public:
    explicit OfflineSFSLocalStore(std::shared_ptr<core::LocalSavedData> store) : _store(std::move(store)) {}

    platform::Value data() override;
    bool flush() override;
    bool clearAll() override;
    void close() override;

private:
    std::shared_ptr<core::LocalSavedData> _store;
};

}  // namespace bingo
