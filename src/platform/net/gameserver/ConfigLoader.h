#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::net::gameserver {

// Fetches the client's configuration document by address; the host's HTTP client answers it in the
// app, tests answer from memory. The callback runs later from the host loop, with the document or
// with the reason it could not be had.
class ConfigLoader {
public:
    using Done = std::function<void(std::optional<std::string> document, const std::string& error)>;

    virtual ~ConfigLoader() = default;
    virtual void load(const std::string& url, Done done) = 0;
};

}  // namespace platform::net::gameserver
