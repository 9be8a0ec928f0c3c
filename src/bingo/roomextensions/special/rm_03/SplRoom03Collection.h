#pragma once

#include "bingo/roomextensions/special/generic/SplRoomCollectionType1.h"
#include "core/ns/nsVOSetter.h"

namespace bingo {

// The gem room's collection: the five-slot popup, with the level's first item copied into
// slots 2 to 5 so that a level of one item fills them all.
class SplRoom03Collection : public SplRoomCollectionType1, protected core::nsVOSetter::Open {
public:
    SplRoom03Collection();

protected:
    void assetListener(const std::vector<std::string>& names, const std::vector<platform::Value>& classes) override;
};

}  // namespace bingo
