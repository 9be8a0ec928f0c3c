#pragma once

#include "core/services/sfs/SFSProGameRoom.h"

namespace core {

// The game room class the bingo connector asks for.
class BingoSFSProGameRoom : public SFSProGameRoom {};

}  // namespace core
