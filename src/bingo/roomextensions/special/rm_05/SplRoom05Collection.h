#pragma once

#include "bingo/roomextensions/special/generic/SplRoomCollectionType1.h"

namespace bingo {

// The slot-reels room's collection: the five-slot popup with the room's texts; the last level
// says so in its description.
class SplRoom05Collection : public SplRoomCollectionType1 {
public:
    SplRoom05Collection();

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
};

}  // namespace bingo
