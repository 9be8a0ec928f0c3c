#pragma once

#include <memory>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"

namespace platform::art {

// The root display content of a loaded art library: an empty sprite that knows its library.
class LibraryRoot : public display::Sprite {
public:
    explicit LibraryRoot(std::shared_ptr<const ArtLibrary> library) : library_(std::move(library)) {}

    const std::shared_ptr<const ArtLibrary>& library() const { return library_; }

private:
    std::shared_ptr<const ArtLibrary> library_;
};

}  // namespace platform::art
