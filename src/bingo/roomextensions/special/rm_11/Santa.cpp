#include "bingo/roomextensions/special/rm_11/Santa.h"

#include <cmath>

namespace bingo {

void Santa::postStateUpdate() {
    SplRoomPFCharacter::postStateUpdate();
    if (!_display) return;
    // The sideways dig is drawn facing left, every other pose facing right.
    const bool mirrored = _state == STATE_DIGG ? _direction == DIR_RIGHT : _direction == DIR_LEFT;
    if (!mirrored) return;
    _display->setScaleX(-_display->scaleX());
    _display->setX(50 * std::round(layoutScale()) * _extraScale);
}

}  // namespace bingo
