#pragma once

#include "core/services/sfs/SFSRoom.h"

namespace core {

// A lobby of the room list.
class SFSLobby : public SFSRoom {};

}  // namespace core
