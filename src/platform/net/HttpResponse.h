#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::net {

// How a request ended. Io covers transport failures and HTTP statuses of 400 and above (as the
// platform's loaders report a failed status); Security covers refused schemes and TLS failures.
enum class HttpFailure { None, Io, Security };

struct HttpResponse {
    int status = 0;  // 0 when no HTTP answer arrived
    std::vector<std::uint8_t> body;
    HttpFailure failure = HttpFailure::None;
    std::string error;  // a readable reason when failure is not None

    bool ok() const { return failure == HttpFailure::None; }
    std::string text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace platform::net
