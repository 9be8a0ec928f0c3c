/*
 * Accepts connections on one asio thread, reads a single request from each under time and size
 * limits, runs it on a worker pool and writes the answer. A Connection passes through readHead,
 * readHeaders, admitBody and readBody to forward, which dispatches it or queues it in waiting_.
 * The worker posts the answer back to the asio thread, where forwardDone starts the next waiting
 * request. The counts per address, the reserved body bytes and inFlight_ have no lock, because
 * while the server runs they are changed on that thread alone.
 */
#include "backend/HttpFrontDoor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iostream>
#include <pthread.h>

#include "backend/Gzip.h"

namespace backend {

namespace {

std::string lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    // For " 42 " the first kept index is 1 and the last 2, so 2 - 1 + 1 = 2 characters remain. A
    // carriage return is stripped at the end only.
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// Each extra header must bring its own line end, because the blank line that closes the headers
// follows directly.
std::string plainAnswer(int status, const std::string& reason, const std::string& text,
                        const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(text.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + text;
}

void logRefusal(int status, const std::string& address, const std::string& what, const std::string& why) {
    std::clog << "[HttpFrontDoor] refused " << status << " to " << address << (what.empty() ? "" : " ") << what << ": "
              << why << '\n';
}

}  // namespace

// Kept alive by the shared_ptr its pending handlers hold. When a handler returns without starting
// another operation, the last share goes and the destructor closes the socket and gives back what
// the connection still held.
class HttpFrontDoor::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(HttpFrontDoor& door, asio::ip::tcp::socket socket, std::string address, std::string peer)
        : door_(door),
          socket_(std::move(socket)),
          timer_(door.io_),
          address_(std::move(address)),
          peer_(std::move(peer)) {}

    ~Connection() {
        leaveCount();
        door_.releaseBody(bodyReserved_);
    }

    // The address's count holds only connections whose request is still being read.
    void leaveCount() {
        if (!address_.empty()) door_.release(address_);
        // Emptied so that a second call, from writeAnswer or the destructor, does not lower the
        // count again. A connection refused by admit() starts with an empty address, as it was
        // never counted.
        address_.clear();
    }

    void start() {
        request_.address = peer_;
        // Armed once for the whole head, not for each read, so headers that trickle in do not
        // extend the time.
        arm(door_.limits_.headerTimeoutMs);
        readHead();
    }

    // Answers at once with the reason, logged, and closes.
    void refuse(int status, const std::string& reason, const std::string& text, const std::string& extraHeaders = "") {
        logRefusal(status, peer_, request_.method.empty() ? "" : request_.method + " " + request_.path, text);
        writeAnswer(plainAnswer(status, reason, text, extraHeaders));
    }

    // Runs the request on a worker, then sends the answer from this side's thread.
    void dispatch() {
        auto self = shared_from_this();
        asio::post(door_.workers_, [this, self]() mutable {
            std::string answer = door_.router_.dispatch(request_).wire(
                request_.method != "HEAD", Gzip::accepted(request_.header("accept-encoding")));
            // Swapping frees the memory, where clear() could keep it; the reservation is returned
            // only afterwards.
            std::string().swap(request_.body);
            // The worker keeps no share of the connection: it ends on this side's thread.
            asio::post(door_.io_, [this, self = std::move(self), answer = std::move(answer)]() mutable {
                // Reservation and worker slot are given back before the answer is written, so a
                // client that reads slowly holds neither.
                door_.releaseBody(bodyReserved_);
                bodyReserved_ = 0;
                door_.forwardDone();
                writeAnswer(std::move(answer));
            });
        });
    }

private:
    // Setting a new expiry cancels the earlier wait, which then ends with an error code and does
    // nothing. One timer can therefore serve headers, body and writing in turn. On expiry the
    // socket's operations are cancelled, and failRead learns the cause from timedOut_. The weak
    // pointer keeps a waiting timer from holding the connection alive.
    void arm(int ms) {
        timer_.expires_after(std::chrono::milliseconds(ms));
        std::weak_ptr<Connection> weak = shared_from_this();
        timer_.async_wait([weak](const asio::error_code& ec) {
            auto self = weak.lock();
            if (ec || !self) return;
            self->timedOut_ = true;
            asio::error_code ignored;
            self->socket_.cancel(ignored);
        });
    }

    void readHead() {
        auto self = shared_from_this();
        socket_.async_read_some(asio::buffer(chunk_), [this, self](const asio::error_code& ec, std::size_t n) {
            if (ec) return failRead("the request headers");
            received_.append(chunk_.data(), n);
            const auto end = received_.find("\r\n\r\n");
            if (end == std::string::npos) {
                // Bounds a head whose end has not come yet; the test further down catches one that
                // ended beyond the limit within the last chunk.
                if (received_.size() > door_.limits_.maxHeaderBytes)
                    return refuse(431, "Request Header Fields Too Large", "headers too large");
                return readHead();
            }
            if (end + 4 > door_.limits_.maxHeaderBytes)
                return refuse(431, "Request Header Fields Too Large", "headers too large");
            // Counts the four bytes of the blank line: an end found at 100 makes 104. Bytes of the
            // body may already lie behind it in received_.
            headEnd_ = end + 4;
            // The body's limit depends on the method and path, so the headers come first. When
            // either returns false its refusal is already being written.
            if (!readHeaders() || !admitBody()) return;
            if (continueAnswer_) {
                // Shared with the handler, because the buffer has to outlive this function until
                // the write is done.
                auto answer = std::make_shared<std::string>("HTTP/1.1 100 Continue\r\n\r\n");
                asio::async_write(socket_, asio::buffer(*answer),
                                  [this, self, answer](const asio::error_code& ec, std::size_t) {
                                      if (!ec) readBody();
                                  });
                return;
            }
            readBody();
        });
    }

    // The request line and headers; false once a refusal is on its way.
    bool readHeaders() {
        std::size_t at = 0;
        bool first = true;
        // The last two bytes are the empty line. With headEnd_ at 104 the loop stops at 102, and
        // the search for a line end always finds one.
        while (at < headEnd_ - 2) {
            const auto lineEnd = received_.find("\r\n", at);
            const std::string line = received_.substr(at, lineEnd - at);
            at = lineEnd + 2;
            if (first) {
                first = false;
                if (!readRequestLine(line)) {
                    refuse(400, "Bad Request", "bad request line");
                    return false;
                }
                continue;
            }
            const auto colon = line.find(':');
            if (colon == std::string::npos) continue;
            const std::string name = lower(trim(line.substr(0, colon)));
            const std::string value = trim(line.substr(colon + 1));
            // The body is read by its announced length alone, so a transfer coding is refused
            // before any of it is interpreted.
            if (name == "transfer-encoding") {
                refuse(411, "Length Required", "send the body with a Content-Length");
                return false;
            }
            if (name == "content-length") {
                std::size_t length = 0;
                // from_chars takes no sign or leading space for an unsigned number, and the whole
                // value must be used up: "-1", "12x", an empty value and one too large are all
                // refused.
                const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
                if (ec != std::errc() || end != value.data() + value.size()) {
                    refuse(400, "Bad Request", "bad Content-Length");
                    return false;
                }
                // Two lengths that differ leave the body's end unknown.
                if (lengthSeen_ && length != bodyLength_) {
                    refuse(400, "Bad Request", "two different Content-Length headers");
                    return false;
                }
                lengthSeen_ = true;
                bodyLength_ = length;
            }
            // This side answers the wish to go on itself.
            if (name == "expect" && lower(value) == "100-continue") continueAnswer_ = true;
            request_.headers.emplace(name, value);
        }
        return true;
    }

    // The body's size within its route's bound and what all bodies may hold; false once a refusal
    // is on its way.
    bool admitBody() {
        const bool signedBody = door_.router_.takesSignedBody(request_.method, request_.path);
        const std::size_t most = signedBody ? door_.limits_.maxBodyBytes : door_.limits_.maxOpenBodyBytes;
        if (bodyLength_ > most) {
            refuse(413, "Payload Too Large",
                   "a body of " + std::to_string(bodyLength_) + " bytes is over the " + std::to_string(most) +
                       " this path takes" + (signedBody ? "" : " without a session"));
            return false;
        }
        if (!door_.reserveBody(bodyLength_)) {
            refuse(503, "Service Unavailable", "the bodies being read already take what the server holds",
                   "Retry-After: 1\r\n");
            return false;
        }
        // Recorded only once the reservation succeeded, so a connection refused above returns no
        // bytes it never held.
        bodyReserved_ = bodyLength_;
        received_.reserve(headEnd_ + bodyLength_);
        return true;
    }

    // "METHOD /path?query HTTP/1.x"
    bool readRequestLine(const std::string& line) {
        const auto space = line.find(' ');
        // Without a first space the search is skipped, as npos + 1 would wrap to 0 and start over.
        // In "GET /a?b HTTP/1.1" the spaces are at 3 and 8, so the target is the 4 characters from
        // index 4. A third space ends up in the version and fails the comparison.
        const auto second = space == std::string::npos ? space : line.find(' ', space + 1);
        if (second == std::string::npos) return false;
        const std::string version = line.substr(second + 1);
        request_.method = line.substr(0, space);
        return !request_.method.empty() && (version == "HTTP/1.1" || version == "HTTP/1.0") &&
               request_.setTarget(line.substr(space + 1, second - space - 1));
    }

    // Entered straight after the head and again after each chunk, since the body may be there
    // already or be empty.
    void readBody() {
        if (received_.size() >= headEnd_ + bodyLength_) {
            // The body keeps the buffer it was read into.
            received_.resize(headEnd_ + bodyLength_);
            received_.erase(0, headEnd_);
            request_.body = std::move(received_);
            std::string().swap(received_);
            timer_.cancel();
            leaveCount();
            door_.forward(shared_from_this());
            return;
        }
        if (!bodyArmed_) {
            // Armed at the first wait only, replacing the header timer, so the limit covers the
            // whole body and not each chunk.
            bodyArmed_ = true;
            arm(door_.limits_.bodyTimeoutMs);
        }
        auto self = shared_from_this();
        socket_.async_read_some(asio::buffer(chunk_), [this, self](const asio::error_code& ec, std::size_t n) {
            if (ec) return failRead("the request body");
            received_.append(chunk_.data(), n);
            readBody();
        });
    }

    // Only a timeout is answered. After other errors, such as a closed connection, no new
    // operation starts and the connection ends.
    void failRead(const char* what) {
        if (timedOut_) {
            timedOut_ = false;
            refuse(408, "Request Timeout", std::string(what) + " came too slowly");
        }
    }

    void writeAnswer(std::string answer) {
        leaveCount();
        // Held in a member because asio reads from the buffer until the write completes. The
        // handler closes the socket on success, error and timeout alike.
        answer_ = std::move(answer);
        arm(door_.limits_.writeTimeoutMs);
        auto self = shared_from_this();
        asio::async_write(socket_, asio::buffer(answer_), [this, self](const asio::error_code&, std::size_t) {
            timer_.cancel();
            asio::error_code ignored;
            socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            socket_.close(ignored);
        });
    }

    HttpFrontDoor& door_;
    asio::ip::tcp::socket socket_;
    asio::steady_timer timer_;
    std::string address_;
    // The client's address, kept for the request and the log.
    std::string peer_;
    std::array<char, 16384> chunk_{};
    std::string received_;
    HttpRequest request_;
    std::string answer_;
    std::size_t headEnd_ = 0;
    std::size_t bodyLength_ = 0;
    std::size_t bodyReserved_ = 0;
    bool lengthSeen_ = false;
    bool continueAnswer_ = false;
    bool bodyArmed_ = false;
    bool timedOut_ = false;
};

HttpFrontDoor::HttpFrontDoor(Limits limits, const HttpRouter& router)
    : limits_(limits),
      router_(router),
      workers_(static_cast<std::size_t>(std::max(1, limits.maxInFlight))),
      acceptor_(io_),
      acceptTimer_(io_) {}

HttpFrontDoor::~HttpFrontDoor() {
    stop();
}

bool HttpFrontDoor::start(const std::string& host, std::uint16_t port, std::string* error) {
    asio::error_code ec;
    const auto address = asio::ip::make_address(host, ec);
    if (ec) {
        if (error) *error = "bad address: " + ec.message();
        return false;
    }
    const asio::ip::tcp::endpoint endpoint(address, port);
    // Each step runs only while ec is clear, so the message reports the first one that failed.
    acceptor_.open(endpoint.protocol(), ec);
    if (!ec) acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        acceptor_.close();
        if (error) *error = "cannot listen on " + host + ": " + ec.message();
        return false;
    }
    // Read back from the socket, since port 0 lets the system choose one.
    port_ = acceptor_.local_endpoint().port();
    // Queued before the thread starts: io_.run() returns at once when there is no work.
    accept();
    thread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "http-front-door");
        io_.run();
    });
    return true;
}

void HttpFrontDoor::stop() {
    // Makes a second call, or one without a successful start, do nothing.
    if (!thread_.joinable()) return;
    // Posted because the acceptor, its timer and the waiting queue are used on the asio thread.
    // Queued connections are dropped without an answer.
    asio::post(io_, [this] {
        asio::error_code ignored;
        acceptor_.close(ignored);
        acceptTimer_.cancel();
        waiting_.clear();
        io_.stop();
    });
    thread_.join();
    // Requests the workers hold still run to their end; their answers are not sent.
    workers_.join();
}

void HttpFrontDoor::accept() {
    acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (ec) {
            if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
            // Out of descriptors, most likely: wait for sockets to close instead of spinning.
            if (backOff_.failed(ec.message())) std::clog << "[HttpFrontDoor] " << backOff_.report() << '\n';
            acceptTimer_.expires_after(std::chrono::milliseconds(AcceptBackOff::DELAY_MS));
            acceptTimer_.async_wait([this](const asio::error_code& waited) {
                if (!waited && acceptor_.is_open()) accept();
            });
            return;
        }
        // The client may be gone already; such connections share the address "?" and its count.
        asio::error_code peerError;
        const auto peer = socket.remote_endpoint(peerError);
        const std::string address = peerError ? std::string("?") : peer.address().to_string();
        if (!admit(address)) {
            auto refused = std::make_shared<Connection>(*this, std::move(socket), "", address);
            refused->refuse(429, "Too Many Requests", "too many connections from this address");
        } else {
            std::make_shared<Connection>(*this, std::move(socket), address, address)->start();
        }
        accept();
    });
}

bool HttpFrontDoor::admit(const std::string& address) {
    // Creates a missing entry at 0. release() erases it when the count is back there, so the map
    // does not keep addresses whose connections have been read.
    int& count = perAddress_[address];
    if (count >= limits_.maxConnectionsPerAddress) return false;
    ++count;
    return true;
}

void HttpFrontDoor::release(const std::string& address) {
    const auto found = perAddress_.find(address);
    if (found != perAddress_.end() && --found->second <= 0) perAddress_.erase(found);
}

bool HttpFrontDoor::reserveBody(std::size_t bytes) {
    // Compares with the room left instead of adding, which could overflow. With a limit of 100 and
    // 70 held, 30 more bytes fit and 31 do not; min keeps the subtraction from wrapping.
    if (bytes > limits_.maxBodyBytesInFlight - std::min(bodyBytes_, limits_.maxBodyBytesInFlight)) return false;
    bodyBytes_ += bytes;
    return true;
}

void HttpFrontDoor::releaseBody(std::size_t bytes) {
    bodyBytes_ -= std::min(bytes, bodyBytes_);
}

void HttpFrontDoor::forward(std::shared_ptr<Connection> connection) {
    if (inFlight_ < limits_.maxInFlight) {
        ++inFlight_;
        connection->dispatch();
    } else {
        waiting_.push_back(std::move(connection));
    }
}

// Hands the freed slot to the request that waited longest, so the count returns to where it was
// while others wait.
void HttpFrontDoor::forwardDone() {
    --inFlight_;
    if (waiting_.empty()) return;
    auto next = std::move(waiting_.front());
    waiting_.pop_front();
    ++inFlight_;
    next->dispatch();
}

}  // namespace backend
