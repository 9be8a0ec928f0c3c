/*
 * Builds the bytes of an answer: wire() settles whether the body goes plain or compressed, then
 * writes the head, with reason() giving the status text. That order matters, since Content-Length
 * and Content-Encoding must fit the bytes that are sent.
 */
#include "backend/HttpResponse.h"

#include "backend/Gzip.h"

namespace backend {

std::string HttpResponse::reason(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 504:
            return "Gateway Timeout";
        default:
            // Unlisted codes borrow a phrase by range: 204 gives "OK", 418 "Bad Request", 503
            // "Internal Server Error".
            return status < 400 ? "OK" : status < 500 ? "Bad Request" : "Internal Server Error";
    }
}

std::string HttpResponse::wire(bool withBody, bool acceptsGzip) const {
    std::string encoding = contentEncoding;
    // Points at whichever body goes out; compressed is declared outside the block that fills it so
    // that it outlives this pointer's use.
    const std::string* content = &body;
    std::string compressed;
    if (encoding.empty() && acceptsGzip && Gzip::suits(contentType) && !body.empty()) {
        compressed = Gzip::compress(body);
        // An empty result leaves the plain body in place, with no Content-Encoding.
        if (!compressed.empty()) {
            encoding = "gzip";
            content = &compressed;
        }
    }
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n";
    if (!contentType.empty()) head += "Content-Type: " + contentType + "\r\n";
    if (!encoding.empty()) head += "Content-Encoding: " + encoding + "\r\nVary: Accept-Encoding\r\n";
    head += "Content-Length: " + std::to_string(content->size()) + "\r\nConnection: close\r\n\r\n";
    // Without the body, Content-Length still gives the size it would have had.
    return withBody ? head + *content : head;
}

}  // namespace backend
