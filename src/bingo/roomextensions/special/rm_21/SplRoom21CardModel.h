#pragma once

#include "bingo/models/room/card/CardModel.h"

namespace bingo {

// A card of the nut-cracking room: only called numbers can be daubed.
class SplRoom21CardModel : public CardModel {
public:
    SplRoom21CardModel() { setAllowUnCalledNumberDaub(false); }
};

}  // namespace bingo
