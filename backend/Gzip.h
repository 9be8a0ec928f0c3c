#pragma once

#include <string>
#include <string_view>

namespace backend {

// The one content coding the HTTP side sends: gzip, at zlib's default level, which costs about a
// millisecond for the largest art document.
class Gzip {
public:
    static std::string compress(std::string_view data);
    // Whether an "Accept-Encoding" value takes gzip.
    static bool accepted(const std::string& acceptEncoding);
    // Text, JSON and XML shrink; images and sounds are compressed already.
    static bool suits(const std::string& contentType);
};

}  // namespace backend
