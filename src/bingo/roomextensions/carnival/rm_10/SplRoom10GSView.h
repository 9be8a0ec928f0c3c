#pragma once

#include "bingo/roomextensions/carnival/generic/CarnivalGameScreenView.h"

namespace bingo {

// The duck-hunt room's screen: the carnival game screen under the room's name.
class SplRoom10GSView : public CarnivalGameScreenView {};

}  // namespace bingo
