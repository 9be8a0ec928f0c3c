#pragma once

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the prince room: only called numbers can be daubed.
class SplRoom18CardModel : public CardModel {
public:
    SplRoom18CardModel() { setAllowUnCalledNumberDaub(false); }
};

}  // namespace bingo
