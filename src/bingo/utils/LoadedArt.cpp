#include "bingo/utils/LoadedArt.h"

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
    library->setBaseLocation(platform::art::ArtLoader::folderOf(url));
    platform::art::ClassSpace::application().define(library);
    return std::make_shared<platform::art::LibraryRoot>(library);
}

}  // namespace bingo
