#pragma once

#include "bingo/vo/room/VOBingoWinAnim.h"

namespace bingo {

// A frozen card: -1 seconds freezes it for the rest of the round; the callback runs when a timed
// freeze ends.
class VOBingoAnimBadFreeze : public VOBingoWinAnim {
public:
    int freezeTime = -1;
    platform::Value callback = platform::Value(nullptr);

protected:
    void listFields(Fields& fields) const override {
        VOBingoWinAnim::listFields(fields);
        fields.emplace_back("freezeTime", freezeTime);
        fields.emplace_back("callback", callback);
    }
};

}  // namespace bingo
