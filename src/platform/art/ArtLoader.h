#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/art/ClassSpace.h"
#include "platform/display/DisplayObject.h"

namespace platform::art {

// The display loader: file bytes to display content. A PNG or JPEG becomes a Bitmap; anything
// else is read as an art library document, whose symbols are registered in the class space and
// whose root content is a LibraryRoot. Nothing in the bytes is ever run.
class ArtLoader {
public:
    // location: the folder the file came from (its pictures are relative to it).
    static display::DisplayObjectPtr loadBytes(const std::vector<std::uint8_t>& bytes, const std::string& location,
                                               std::string* error = nullptr,
                                               ClassSpace& space = ClassSpace::application());
    // The URL or path up to its last "/", query cut off.
    static std::string folderOf(const std::string& url);
};

}  // namespace platform::art
