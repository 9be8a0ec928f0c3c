#pragma once

#include "bingo/roomextensions/carnival/generic/CarnivalGameScreenView.h"

namespace bingo {

// The merry-go-round room's screen: the carnival game screen under the room's name.
class SplRoom12GSView : public CarnivalGameScreenView {};

}  // namespace bingo
