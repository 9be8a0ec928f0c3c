#pragma once

#include <string>

namespace core {

// The kind of file a URL names, by its extension.
class AssetsUtils {
public:
    static const char* const TEXT;
    static const char* const JSON;
    static const char* const XML;
    static const char* const CSS;
    static const char* const BINARY;
    static const char* const SWF;
    static const char* const IMAGE;
    static const char* const SOUND;
    static const char* const VIDEO;
    static const char* const AUTO;

    // The text after the last "." of the URL cut at its first "?", lower-cased, looked up.
    static std::string getFileType(const std::string& url);
};

}  // namespace core
