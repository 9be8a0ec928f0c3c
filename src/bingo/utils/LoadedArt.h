#pragma once

#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/value/Value.h"

namespace bingo {

// What a load by URL hands back, as a display: art named as a JSON file arrives as its parsed
// document, anything else as the loaded display itself.
class LoadedArt {
public:
    LoadedArt() = delete;

    // A document's symbols join the application's class space and its library stands for the
    // loaded display, as a library loaded from bytes does; url places the document's pictures.
    static platform::display::DisplayObjectPtr displayOf(const platform::Value& content, const std::string& url);
    // As displayOf, but a library stands for a new instance of its symbol named after the library,
    // else of its first symbol.
    static platform::display::DisplayObjectPtr mainDisplayOf(const platform::Value& content, const std::string& url);
};

}  // namespace bingo
