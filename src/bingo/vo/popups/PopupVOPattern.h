#pragma once

#include "core/vo/popup/PopupDataVO.h"

namespace bingo {

// The patterns popup reads the room's patterns from the room model; its data carries nothing.
class PopupVOPattern : public core::PopupDataVO {};

}  // namespace bingo
