#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace backend {

// A request the front door has read whole: the decoded path, the query's fields, the headers under
// lower-case names, the body, and what the route's pattern captured from the path.
struct HttpRequest {
    std::string method;
    std::string path;
    platform::net::HttpFields params;
    std::map<std::string, std::string> headers;
    std::string body;
    std::vector<std::string> matches;
    // The client's address, as the connection came from it.
    std::string address;

    // The first value of a query field; empty when there is none.
    std::string param(const std::string& name) const;
    bool hasParam(const std::string& name) const;
    std::string header(const std::string& lowerCaseName) const;

    // Splits "/path?query" into the percent-decoded path and the query's fields; false for a
    // target that is not an absolute path.
    bool setTarget(const std::string& target);
};

}  // namespace backend
