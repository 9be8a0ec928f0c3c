#pragma once

#include "bingo/vo/room/VOBingoWinAnim.h"

namespace bingo {

// A good bingo's animation: the place is the server's rank + 1.
class VOBingoAnimGood : public VOBingoWinAnim {
public:
    int place = 0;

protected:
    void listFields(Fields& fields) const override {
        VOBingoWinAnim::listFields(fields);
        fields.emplace_back("place", place);
    }
};

}  // namespace bingo
