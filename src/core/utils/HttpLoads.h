#pragma once

#include <string>

#include "platform/value/Value.h"

namespace platform::net {
class HttpClient;
}

namespace core::HttpLoads {

// The client that carries uploads and loads; the host polls it every loop turn.
platform::net::HttpClient& httpClient();
// HTTP GET; the callback gets the text (and data as second argument when it takes two).
// Nothing is called on a failure.
void loadFile(const std::string& url, const platform::Value& callback, const platform::Value& data = {});
// HTTP GET of a picture or an art library document; the callback gets the display content
// (carried in the value as a display handle), and data as second argument when it takes more
// than one. A network error, a status other than 200 or content that cannot be shown calls
// the failure callback, when there is one, with the reason.
void loadDisplay(const std::string& url, const platform::Value& callback, const platform::Value& data = {},
                 const platform::Value& failCallback = {});

}  // namespace core::HttpLoads
