#pragma once

#include "bingo/roomextensions/special/generic/SplRoomCollectionType1.h"

namespace bingo {

// The cracking-blocks room's collection: the five-slot popup with the room's texts.
class SplRoom04Collection : public SplRoomCollectionType1 {
public:
    SplRoom04Collection() {
        _msgIdTitle = "210";
        _msgIdDesc = "211";
    }
};

}  // namespace bingo
