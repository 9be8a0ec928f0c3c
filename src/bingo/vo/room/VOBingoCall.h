#pragma once

#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The bingo claim sent as "rae12".
class VOBingoCall {
public:
    int cid = 0;
    std::vector<int> dbdNums;
    std::vector<int> jsdbdSeq;
    int cardItemId = -1;

    virtual ~VOBingoCall() = default;

    // {cid, dbdNums, jsdbdSeq}, plus cardItmId when the card carries an item.
    virtual platform::Value getObject() const;
};

}  // namespace bingo
