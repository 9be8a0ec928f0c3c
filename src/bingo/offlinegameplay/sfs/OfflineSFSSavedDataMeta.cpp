/*
 * Recognises a saved game only if the store is open, has a room id and that id matches the current
 * room.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSSavedDataMeta.h"

#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"

namespace bingo {

bool OfflineSFSSavedDataMeta::hasOldGame() const {
    return isOpen() && getData("roomId").has_value() && roomId() == host().roomXmlId();
}

}  // namespace bingo
