#pragma once

#include <string>

namespace backend {

// A route's answer. The front door sends it with a Content-Length and closes the connection; a
// textual body goes gzip-compressed to a client that accepts it, unless the route gave it already
// encoded.
struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType;
    // "gzip" when the body is already compressed.
    std::string contentEncoding;

    void set(std::string content, std::string type) {
        body = std::move(content);
        contentType = std::move(type);
    }

    // Status line, headers and (but for a HEAD request) the body.
    std::string wire(bool withBody, bool acceptsGzip) const;
    static std::string reason(int status);
};

}  // namespace backend
