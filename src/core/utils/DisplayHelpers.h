#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
struct Point;
struct Rectangle;
}  // namespace platform::display

namespace core::DisplayHelpers {

// "x,y,width,height" and "x,y"; malformed text is reported and gives the empty rectangle or 0,0.
platform::display::Rectangle parseRectangle(const std::string& text);
platform::display::Point parsePoint(const std::string& text);
// The first bitmap met depth-first in child order, descending while the depth stays below max.
std::shared_ptr<platform::display::Bitmap>
findBitmap(const std::shared_ptr<platform::display::DisplayObjectContainer>& container, int maxDepth = 3,
           int currentDepth = 0);
// A smoothed bitmap of the object drawn at its size on a transparent background.
std::shared_ptr<platform::display::Bitmap> duplicateImage(const platform::display::DisplayObject& object);
// Draws the part of the object inside rect (its own bounds by default) into target (a new
// bitmap of the rectangle's size by default).
std::shared_ptr<platform::display::BitmapData>
copyImagePart(const platform::display::DisplayObject& object, const platform::display::Rectangle* rect = nullptr,
              std::shared_ptr<platform::display::BitmapData> target = nullptr, bool transparent = true,
              std::uint32_t fillColor = 0);

// A new object of the source's class that takes the source's transform, colour transform,
// filters (copied) and bitmap caching, then the other properties a caller can set (name,
// alpha, visibility, mouse settings and the class's own: a bitmap's pixels, a text field's
// text and format, a button's states); not its parent, children or drawing, which the class
// itself makes. The platform's display objects have no opaque background or scale-nine grid
// to take. Added to the source's parent when asked and the source has one. A class it cannot
// make is reported as "Utilities.cloneDisplayObject" and gives null.
std::shared_ptr<platform::display::DisplayObject> cloneDisplayObject(const platform::display::DisplayObject& source,
                                                                     bool addToParent = false);

}  // namespace core::DisplayHelpers
