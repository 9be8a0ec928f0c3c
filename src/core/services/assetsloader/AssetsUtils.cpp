/*
 * Finds a URL's kind in a fixed extension table, from which the batch loader chooses how to load
 * it; extensions not listed give AUTO.
 */
#include "core/services/assetsloader/AssetsUtils.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace core {

// getFileType returns a std::string, so comparing its result with these names compares text, not
// pointers.
const char* const AssetsUtils::TEXT = "TEXT";
const char* const AssetsUtils::JSON = "JSON";
const char* const AssetsUtils::XML = "XML";
const char* const AssetsUtils::CSS = "CSS";
const char* const AssetsUtils::BINARY = "BINARY";
const char* const AssetsUtils::SWF = "SWF";
const char* const AssetsUtils::IMAGE = "IMAGE";
const char* const AssetsUtils::SOUND = "SOUND";
const char* const AssetsUtils::VIDEO = "VIDEO";
const char* const AssetsUtils::AUTO = "AUTO";

std::string AssetsUtils::getFileType(const std::string& url) {
    static const std::pair<const char*, const char*> kinds[] = {
        {"txt", TEXT},   {"js", TEXT},   {"html", TEXT},  {"htm", TEXT},   {"php", TEXT},  {"asp", TEXT},
        {"aspx", TEXT},  {"jsp", TEXT},  {"cfm", TEXT},   {"json", JSON},  {"dat", JSON},  {"xml", XML},
        {"scml", XML},   {"css", CSS},   {"zip", BINARY}, {"bin", BINARY}, {"swf", SWF},   {"jpg", IMAGE},
        {"jpeg", IMAGE}, {"png", IMAGE}, {"gif", IMAGE},  {"mp3", SOUND},  {"wav", SOUND}, {"flv", VIDEO},
        {"f4v", VIDEO},  {"f4p", VIDEO}, {"mp4", VIDEO},  {"mov", VIDEO},
    };
    // Without a "?" find returns npos and the whole URL is kept. A "#" part is not cut off, so
    // "a.png#x" gives AUTO.
    std::string path = url.substr(0, url.find('?'));
    std::size_t dot = path.rfind('.');
    // For "art/Hero.PNG?v=1.2" the path is "art/Hero.PNG" and the extension "png", hence IMAGE.
    // Without a dot the whole path is looked up, so "data/list" gives AUTO.
    std::string ext = dot == std::string::npos ? path : path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [extension, kind] : kinds) {
        if (ext == extension) return kind;
    }
    return AUTO;
}

}  // namespace core
