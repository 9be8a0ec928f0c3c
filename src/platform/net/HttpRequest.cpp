#include "platform/net/HttpRequest.h"

namespace platform::net {

HttpRequest HttpRequest::get(std::string url, HttpFields query) {
    HttpRequest r;
    r.url = std::move(url);
    r.query = std::move(query);
    return r;
}

HttpRequest HttpRequest::postForm(std::string url, HttpFields form) {
    HttpRequest r;
    r.url = std::move(url);
    r.method = HttpMethod::Post;
    r.form = std::move(form);
    return r;
}

HttpRequest HttpRequest::postBody(std::string url, std::vector<std::uint8_t> body, std::string contentType) {
    HttpRequest r;
    r.url = std::move(url);
    r.method = HttpMethod::Post;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

}  // namespace platform::net
