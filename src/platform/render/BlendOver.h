#pragma once

#include <pixman.h>

#include <cstdint>

namespace platform::render {

// Puts the `w` x `h` pixels of `source` at (sx, sy) over those of `target` at (tx, ty), both
// premultiplied ARGB, at `alpha`, with the very results pixman's own OVER gives (through a solid
// mask of that alpha below 255), blendLanes() pixels at a time. False, with nothing drawn, where
// pixman has to: the processor lacks AVX2, a format differs, or the rectangle leaves either image.
bool blendOver(pixman_image_t* source, int sx, int sy, pixman_image_t* target, int tx, int ty, int w, int h,
               std::uint8_t alpha = 255);

// Copies the `w` x `h` pixels of `source` at (sx, sy) onto those of `target` at (tx, ty), as
// pixman's SRC does: a source without alpha comes out opaque. False, with nothing copied, where
// pixman has to: a source other than ARGB or RGB, a target other than ARGB, or the rectangle
// leaves either image.
bool copyPixels(pixman_image_t* source, int sx, int sy, pixman_image_t* target, int tx, int ty, int w, int h);
// Scales each of the `w` premultiplied pixels of `row` by its coverage in `cover` (0 to 255), as
// the destination-in operator does through an A8 mask, rounded as pixman rounds: blendLanes() at
// a time.
void keepCoveredRow(std::uint32_t* row, const std::uint8_t* cover, int w);

// How many pixels the blends take at a time: 16 where the processor has AVX-512 (its byte, word
// and shorter-vector instructions), 8 where it has AVX2, else 1 (blendOver declines, pixman
// blends).
int blendLanes();
// Takes the blends no wider than `lanes` (16, 8 or 1) from now on, so that the narrower code is
// tried on a machine that has the wider: tests only.
void limitBlendLanes(int lanes);

}  // namespace platform::render
