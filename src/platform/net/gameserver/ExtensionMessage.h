#pragma once

#include "platform/value/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::net::gameserver {

// The JSON transport of extension messages.
//   request:  {"t":"xt","b":{"x":EXTENSION,"c":CODE,"r":ROOM,"p":PARAMS}}
//   response: {"t":"xt","b":{"o":DATA,"r":ROOM}}
struct ExtensionMessage {
    std::string extension;
    std::string command;
    int roomId = -1;
    platform::Value params;

    static std::string request(std::string_view extension, std::string_view command, int roomId,
                               const platform::Value& params);
    static std::string response(const platform::Value& data, int roomId);

    // A request as the server reads it; params is always an object.
    static std::optional<ExtensionMessage> parseRequest(std::string_view text, std::string* error = nullptr);
    // The data object of a response as the client reads it.
    static std::optional<platform::Value> parseResponse(std::string_view text, std::string* error = nullptr);
};

}  // namespace platform::net::gameserver
