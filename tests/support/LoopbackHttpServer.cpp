#include "support/LoopbackHttpServer.h"

#include <chrono>

#include "platform/net/HttpClient.h"
#include "platform/net/UrlForm.h"

namespace testsupport {

LoopbackHttpServer::LoopbackHttpServer() {
    // One request per connection, so that stopping never waits for an idle keep-alive.
    server_.set_keep_alive_max_count(1);
}

httplib::Server::Handler LoopbackHttpServer::recording(Handler handler) {
    return [this, handler](const httplib::Request& req, httplib::Response& res) {
        Recorded r{req.method, req.path, {}, req.body, req.get_header_value("Content-Type")};
        for (const auto& [k, v] : req.params)
            r.params.emplace(k, v);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(std::move(r));
        }
        if (handler) {
            handler(req, res);
        } else {
            res.set_content("ok", "text/plain");
        }
    };
}

void LoopbackHttpServer::get(const std::string& path, Handler handler) {
    server_.Get(path, recording(std::move(handler)));
}

void LoopbackHttpServer::post(const std::string& path, Handler handler) {
    // The server's own form reading refuses forms over 8 KiB (a full-log upload is larger), so
    // the body is read here and its form fields put into the request's parameters.
    auto record = recording(std::move(handler));
    server_.Post(path,
                 [record](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                     httplib::Request full = req;
                     reader([&full](const char* data, std::size_t length) {
                         full.body.append(data, length);
                         return true;
                     });
                     if (full.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) {
                         for (auto& [k, v] : platform::net::UrlForm::parse(full.body))
                             full.params.emplace(k, v);
                     }
                     record(full, res);
                 });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void LoopbackHttpServer::start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only ends a server that is already running, so wait for it before going on.
    while (!server_.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackHttpServer::Recorded> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool LoopbackHttpServer::drain(platform::net::HttpClient& client) {
    for (int i = 0; i < 5000 && client.pending() > 0; ++i) {
        client.poll();
        if (client.pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return client.pending() == 0;
}

}  // namespace testsupport
