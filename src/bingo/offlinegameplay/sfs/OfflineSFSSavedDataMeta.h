#pragma once

#include "rules/offlinegameplay/sfs/SavedDataBaseClass.h"

namespace bingo {

// "offlineGameMeta": what is fixed once a local round is bought and dealt.
class OfflineSFSSavedDataMeta : public SavedDataBaseClass {
public:
    static constexpr const char* STORE_NAME = "offlineGameMeta";

    explicit OfflineSFSSavedDataMeta(OfflineSFSHost& host) : SavedDataBaseClass(STORE_NAME, host) {}

    // The store belongs to the room being played.
    bool hasOldGame() const;
};

}  // namespace bingo
