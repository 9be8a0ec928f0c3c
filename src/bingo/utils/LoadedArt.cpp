/*
 * Turns loaded content into a display, reading a parsed art document into a library and defining
 * its symbols on the way. The main-display variant builds on the plain one and then swaps the
 * library root for an instance of one symbol.
 */
#include "bingo/utils/LoadedArt.h"

#include "platform/art/ArtClass.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ArtLoader.h"
#include "platform/art/ClassSpace.h"
#include "platform/art/DisplayHandle.h"
#include "platform/art/LibraryRoot.h"

namespace bingo {

platform::display::DisplayObjectPtr LoadedArt::displayOf(const platform::Value& content, const std::string& url) {
    if (!content.isObject() || !content.has("symbols")) return platform::art::DisplayHandle::unwrap(content);
    auto library = platform::art::ArtLibraryReader::readDocument(content);
    if (!library) return nullptr;
    // Set before the library is defined, so that its classes never become available without the
    // folder their pictures are found in.
    library->setBaseLocation(platform::art::ArtLoader::folderOf(url));
    platform::art::ClassSpace::application().define(library);
    return std::make_shared<platform::art::LibraryRoot>(library);
}

platform::display::DisplayObjectPtr LoadedArt::mainDisplayOf(const platform::Value& content, const std::string& url) {
    auto display = displayOf(content, url);
    auto root = std::dynamic_pointer_cast<platform::art::LibraryRoot>(display);
    // A display that is not a library root is already the answer.
    if (!root || !root->library()) return display;
    const auto& library = *root->library();
    auto symbol = library.find(library.name());
    if (!symbol && !library.symbols().empty()) symbol = library.symbols().front();
    auto cls = symbol ? platform::art::ClassSpace::application().getDefinition(symbol->name) : nullptr;
    // An empty library, or a symbol with no class, gives null.
    return cls ? cls->create() : nullptr;
}

}  // namespace bingo
