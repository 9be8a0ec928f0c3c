#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace platform::render {

// The drawing of a sprite or shape, or null: containers of other kinds draw nothing of their own.
// Sprites are asked for first: most parts of art are.
inline const display::Graphics* drawingOf(const display::DisplayObject& o) {
    if (const auto* sprite = dynamic_cast<const display::Sprite*>(&o)) return &sprite->graphics();
    if (const auto* shape = dynamic_cast<const display::Shape*>(&o)) return &shape->graphics();
    return nullptr;
}

}  // namespace platform::render
