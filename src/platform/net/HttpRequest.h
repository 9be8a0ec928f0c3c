#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

// One request: a GET with query fields, or a POST of URL-encoded form fields or of a raw body.
struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpFields query;                // appended to the url, after any query it already has
    HttpFields form;                 // POST body as an HTML form, unless body is given
    std::vector<std::uint8_t> body;  // raw POST body (sent with contentType)
    std::string contentType;         // for a raw body; forms always go as HTML form data
    HttpFields headers;
    long timeoutMs = 30000;
    // The most a reply may hold, both as it comes over the wire and once inflated; a larger one
    // ends as a failure without its body.
    std::size_t maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;

    static constexpr std::size_t DEFAULT_MAX_REPLY_BYTES = std::size_t{32} << 20;

    static HttpRequest get(std::string url, HttpFields query = {});
    static HttpRequest postForm(std::string url, HttpFields form);
    static HttpRequest postBody(std::string url, std::vector<std::uint8_t> body, std::string contentType);
};

}  // namespace platform::net
