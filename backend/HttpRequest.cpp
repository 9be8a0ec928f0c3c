/*
 * Turns a request target into a decoded path plus query fields, and looks up fields and headers by
 * name. setTarget() fills path and params, which param() and hasParam() then read. A lookup that
 * finds nothing gives an empty string, so hasParam() is what tells an absent field from an empty
 * one.
 */
#include "backend/HttpRequest.h"

#include "platform/net/UrlForm.h"

namespace backend {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-escapes only: in a path '+' is a plus.
std::string decodedPath(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits, so "%2F" becomes '/', while "%2" or "%zz" stays as
        // written. Decoding runs once: "%2541" gives "%41".
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string HttpRequest::param(const std::string& name) const {
    for (const auto& [key, value] : params) {
        if (key == name) return value;
    }
    return {};
}

bool HttpRequest::hasParam(const std::string& name) const {
    for (const auto& field : params) {
        if (field.first == name) return true;
    }
    return false;
}

std::string HttpRequest::header(const std::string& lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? std::string() : found->second;
}

bool HttpRequest::setTarget(const std::string& target) {
    if (target.empty() || target.front() != '/') return false;
    const auto question = target.find('?');
    // The split comes before decoding, so an escaped "%3F" stays part of the path.
    path = decodedPath(target.substr(0, question));
    params = question == std::string::npos
                 ? platform::net::HttpFields()
                 : platform::net::UrlForm::parse(std::string_view(target).substr(question + 1));
    return true;
}

}  // namespace backend
