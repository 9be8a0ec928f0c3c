#pragma once

#include "bingo/roomextensions/carnival/rm_10/SplRoom10CollectionMediator.h"

namespace bingo {

// The balloon collection's mediator, under the merry-go-round room's name.
class SplRoom12CollectionMediator : public SplRoom10CollectionMediator {};

}  // namespace bingo
