#pragma once

#include "bingo/offlinegameplay/sfs/OfflineSFSIHCheckBingo.h"

namespace bingo {

// "rae13": an instant-bingo claim, judged and answered as "rae12"; a valid one also wins item 14.
class OfflineSFSIHCheckInstantBingo : public OfflineSFSIHCheckBingo {
public:
    using OfflineSFSIHCheckBingo::OfflineSFSIHCheckBingo;

protected:
    bool isInstantBingoRequest() const override { return true; }
};

}  // namespace bingo
