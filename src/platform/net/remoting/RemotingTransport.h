#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::net {

// How remoting packets travel: one HTTP POST per call. The host gives the real one (over the
// HTTP client, polled from the loop); tests give a fake.
class RemotingTransport {
public:
    using RequestId = std::uint64_t;

    enum class Failure { None, Io, HttpStatus, Security };

    struct Reply {
        Failure failure = Failure::None;
        int status = 0;
        std::vector<std::uint8_t> body;
        std::string error;  // readable reason when failure is not None
    };
    using Handler = std::function<void(const Reply&)>;

    virtual ~RemotingTransport() = default;

    // POSTs the body as "application/x-amf"; the handler runs once, later, from the host loop.
    virtual RequestId post(const std::string& url, std::vector<std::uint8_t> body, Handler handler) = 0;
    // Drops a request; its handler is never called.
    virtual void cancel(RequestId id) = 0;
};

}  // namespace platform::net
