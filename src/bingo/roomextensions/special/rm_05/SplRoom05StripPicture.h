#pragma once

#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"

namespace bingo {

// A spinning reel's strip as one bitmap at its device scale. The strip's drawing is made once when
// a spin starts and is then only moved, in whole device pixels, behind the reel's window, rather
// than its many shapes being drawn again at every step; the strip shows its own drawing again
// when the picture goes. No picture is made for a strip turned or stretched, or whose place on
// the device pixels cannot be met exactly: the strip then shows its own drawing throughout.
class SplRoom05StripPicture {
public:
    explicit SplRoom05StripPicture(std::shared_ptr<platform::display::DisplayObjectContainer> strip);
    ~SplRoom05StripPicture();
    SplRoom05StripPicture(const SplRoom05StripPicture&) = delete;
    SplRoom05StripPicture& operator=(const SplRoom05StripPicture&) = delete;

    bool shown() const { return _bitmap != nullptr; }
    // Moves the picture to where the strip now lies; the strip's own drawing comes back when it
    // cannot lie on whole pixels there.
    void place();

private:
    void drop();

    std::shared_ptr<platform::display::DisplayObjectContainer> _strip;
    std::shared_ptr<platform::display::Bitmap> _bitmap;
    std::vector<platform::display::DisplayObjectPtr> _parts;
    double _scale = 1;
    // The device pixel of the bitmap's corner and the strip's device offset when it was drawn.
    double _cornerX = 0, _cornerY = 0, _startX = 0, _startY = 0;
};

}  // namespace bingo
