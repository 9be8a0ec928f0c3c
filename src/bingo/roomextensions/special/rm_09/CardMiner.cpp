#include "bingo/roomextensions/special/rm_09/CardMiner.h"

#include <cmath>

namespace bingo {

namespace {

struct Placement {
    bool mirroredFacingRight;
    double leftX, leftY, rightX, rightY;
};

// By pose: whether it is mirrored when facing right (else when facing left), and the offsets.
constexpr Placement PLACEMENTS[] = {
    {true, 11, 7, 39.2, 7},        {true, 11, 7, 39.2, 7},         {false, 41.5, 4.5, 8.7, 4.5},
    {false, 41.5, 4.5, 8.7, 4.5},  {true, -8.7, -1.5, 58.9, -1.4}, {false, 49.7, -7.7, 0.5, -7.6},
    {false, 42.75, 4.7, 7.4, 4.7}, {false, 39.75, 5, 10.4, 4.9},
};

}  // namespace

void CardMiner::postStateUpdate() {
    SplRoomPFCharacter::postStateUpdate();
    if (!_display || _state < STATE_IDLE || _state > STATE_PRESS) return;
    const auto& p = PLACEMENTS[_state];
    const bool left = _direction == DIR_LEFT, right = _direction == DIR_RIGHT;
    // Any facing other than left or right (path directions from the collection) counts as
    // right-facing and is never mirrored.
    const bool mirrored = (p.mirroredFacingRight && right) || (!p.mirroredFacingRight && left);
    if (mirrored) _display->setScaleX(-_display->scaleX());
    const double s = std::round(layoutScale()) * _extraScale;
    _display->setX((left ? p.leftX : p.rightX) * s);
    _display->setY((left ? p.leftY : p.rightY) * s);
}

}  // namespace bingo
