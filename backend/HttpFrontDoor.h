#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

// After a standard header: asio picks its allocation functions from the standard library's
// configuration, and every file must pick the same ones (operator new or aligned_alloc) or one
// frees with the other's.
#include <asio.hpp>

#include "backend/AcceptBackOff.h"
#include "backend/HttpRouter.h"

namespace backend {

// The HTTP side's public listener. It reads each request whole, within a time limit, before
// handing it to a request worker that runs its route, so a client that sends its headers or body
// slowly holds no worker, and a worker never waits on a slow reader of its answer. A client address
// may have a bounded number of requests being read at once (those read whole, being answered or
// waiting for a worker do not count); one request per connection. Every refusal is logged once,
// with its reason.
class HttpFrontDoor {
public:
    struct Limits {
        // Time to send the request line and headers, and then the body.
        int headerTimeoutMs = 5000;
        int bodyTimeoutMs = 30000;
        // Time to take the whole answer.
        int writeTimeoutMs = 30000;
        std::size_t maxHeaderBytes = 64u << 10;
        // A body for a route that checks a session, and for any other route.
        std::size_t maxBodyBytes = 16u << 20;
        std::size_t maxOpenBodyBytes = 256u << 10;
        // The bodies of all clients together, from their headers until their answer is made; a
        // request that would go over is refused at once rather than read.
        std::size_t maxBodyBytesInFlight = 64u << 20;
        int maxConnectionsPerAddress = 64;
        // Request workers, each running one request at a time; the rest wait here, already read.
        int maxInFlight = 8;
    };

    HttpFrontDoor(Limits limits, const HttpRouter& router);
    ~HttpFrontDoor();
    HttpFrontDoor(const HttpFrontDoor&) = delete;
    HttpFrontDoor& operator=(const HttpFrontDoor&) = delete;

    // Listens on host:port (0 picks one); false with the reason when it cannot.
    bool start(const std::string& host, std::uint16_t port, std::string* error);
    void stop();
    std::uint16_t port() const { return port_; }

private:
    class Connection;
    friend class Connection;

    void accept();
    // A request read whole waits for a free worker.
    void forward(std::shared_ptr<Connection> connection);
    void forwardDone();
    bool admit(const std::string& address);
    void release(const std::string& address);
    // Takes a body's bytes out of what all bodies together may hold; false when they do not fit.
    bool reserveBody(std::size_t bytes);
    void releaseBody(std::size_t bytes);

    Limits limits_;
    const HttpRouter& router_;
    // Run the routes; stop() waits for them.
    asio::thread_pool workers_;
    // Before the io_context: connections that it drops at the end still count themselves out.
    std::map<std::string, int> perAddress_;
    std::size_t bodyBytes_ = 0;
    std::deque<std::shared_ptr<Connection>> waiting_;
    int inFlight_ = 0;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer acceptTimer_;
    AcceptBackOff backOff_;
    std::thread thread_;
    std::uint16_t port_ = 0;
};

}  // namespace backend
