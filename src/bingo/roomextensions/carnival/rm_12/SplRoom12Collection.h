#pragma once

#include "bingo/roomextensions/carnival/rm_10/SplRoom10Collection.h"

namespace bingo {

// The merry-go-round room's collection popup: the carnival rooms' shared balloon collection.
class SplRoom12Collection : public SplRoom10Collection {};

}  // namespace bingo
