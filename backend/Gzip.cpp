/*
 * Compresses a whole text in one zlib call and tells from the request's and answer's header values
 * whether gzip applies.
 */
#include "backend/Gzip.h"

#include <zlib.h>

namespace backend {

// deflateBound gives the most the output can take, so one deflate call with Z_FINISH can complete.
// Even empty input yields a gzip header and trailer; an empty result therefore means failure.
std::string Gzip::compress(std::string_view data) {
    z_stream stream{};
    // 15 window bits, plus 16 for the gzip wrapper.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : std::string();
}

bool Gzip::accepted(const std::string& acceptEncoding) {
    return acceptEncoding.find("gzip") != std::string::npos;
}

// Types outside text/ are compared whole, so one with a charset parameter does not match.
bool Gzip::suits(const std::string& contentType) {
    return (contentType.starts_with("text/") && contentType != "text/event-stream") ||
           contentType == "application/json" || contentType == "application/xml" || contentType == "image/svg+xml" ||
           contentType == "application/javascript";
}

}  // namespace backend
