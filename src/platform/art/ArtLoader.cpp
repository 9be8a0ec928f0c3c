/*
 * Tells pictures from library documents by their leading bytes, so the file's name plays no part.
 * A library is given its base folder and registered in the class space before its root is
 * returned.
 */
#include "platform/art/ArtLoader.h"

#include <string_view>

#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ImageDecoder.h"
#include "platform/art/LibraryRoot.h"
#include "platform/display/Bitmap.h"

namespace platform::art {

display::DisplayObjectPtr ArtLoader::loadBytes(const std::vector<std::uint8_t>& bytes, const std::string& location,
                                               std::string* error, ClassSpace& space) {
    if (ImageDecoder::isImage(bytes)) {
        auto pixels = ImageDecoder::decode(bytes, error);
        if (!pixels) return nullptr;
        return std::make_shared<display::Bitmap>(pixels);
    }
    std::string readError;
    auto library =
        ArtLibraryReader::read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &readError);
    if (!library) {
        if (error) *error = "not a picture or an art library: " + readError;
        return nullptr;
    }
    library->setBaseLocation(location);
    space.define(library);
    return std::make_shared<LibraryRoot>(library);
}

// The query goes first, so a slash inside it is not taken for a folder: "a/b.json?v=1/2" gives
// "a/". Without any slash the result is empty.
std::string ArtLoader::folderOf(const std::string& url) {
    std::string path = url.substr(0, url.find('?'));
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace platform::art
