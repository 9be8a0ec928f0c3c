#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/gameserver/ConfigLoader.h"

namespace platform::net::gameserver {

// Loads the configuration document with an HTTP GET through the host's HTTP client.
class HttpConfigLoader : public ConfigLoader {
public:
    explicit HttpConfigLoader(HttpClient& http) : _http(http) {}

    void load(const std::string& url, Done done) override;

private:
    HttpClient& _http;
};

}  // namespace platform::net::gameserver
