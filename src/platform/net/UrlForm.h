#pragma once

#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"

namespace platform::net {

// Reads an "application/x-www-form-urlencoded" body, the counterpart of HttpClient::encodeFields.
// (The loopback HTTP server's own form reading refuses forms over 8 KiB, too little for the
// full-log upload, so its users read forms with this.)
class UrlForm {
public:
    static HttpFields parse(std::string_view body);
    static std::string decode(std::string_view text);
};

}  // namespace platform::net
