#pragma once

#include "core/services/sfs/SFSProLobby.h"

namespace core {

// The lobby class the bingo connector asks for.
class BingoSFSProLobby : public SFSProLobby {};

}  // namespace core
