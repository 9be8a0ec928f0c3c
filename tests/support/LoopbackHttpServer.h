#pragma once

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::net {
class HttpClient;
}

namespace testsupport {

// An HTTP server on 127.0.0.1 and a free port, run on its own thread for one test. Routes added
// with get() and post() before start() record each request before their handler answers.
class LoopbackHttpServer {
public:
    struct Recorded {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string> params;  // query and form fields
        std::string body;
        std::string contentType;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    httplib::Server& server() { return server_; }
    void get(const std::string& path, Handler handler = {});
    void post(const std::string& path, Handler handler = {});
    void start();
    std::string url(const std::string& path) const;
    std::vector<Recorded> requests() const;

    // Polls the client until it has nothing pending or about five seconds of real time passed.
    static bool drain(platform::net::HttpClient& client);

private:
    httplib::Server::Handler recording(Handler handler);

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Recorded> requests_;
};

}  // namespace testsupport
