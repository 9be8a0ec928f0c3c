#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/HttpRequest.h"
#include "backend/HttpResponse.h"

namespace backend {

// The HTTP side's routes: a method and a pattern the whole decoded path must match. A pattern is
// literal text with at most one "*", which stands for a non-empty part of the path that the
// route's check accepts; that part becomes the request's matches[1] (matches[0] is the path). The
// first route that takes a request answers it; a HEAD request goes to the GET routes. Routes are
// added before the server starts and only read afterwards, so any number of request workers may
// dispatch at once. A route whose handler checks the caller's session before it keeps anything is
// added as a signed one: only those take large bodies, so a client without a session cannot make
// the server hold much.
class HttpRouter {
public:
    using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;
    using Check = std::function<bool(std::string_view)>;

    void get(const std::string& pattern, Handler handler, Check check = {}) {
        add("GET", pattern, std::move(handler), std::move(check));
    }
    void post(const std::string& pattern, Handler handler, Check check = {}) {
        add("POST", pattern, std::move(handler), std::move(check));
    }
    void postSigned(const std::string& pattern, Handler handler, Check check = {}) {
        add("POST", pattern, std::move(handler), std::move(check), true);
    }

    // Whether the route that would take the request checks a session (false when none takes it).
    bool takesSignedBody(const std::string& method, const std::string& path) const;

    // Checks for the part "*" stands for: 1 to most characters of the given set.
    static Check charactersOf(std::string allowed, std::size_t most);
    static Check digits(std::size_t most);
    static Check oneOf(std::vector<std::string> names);

    // The route's answer; 404 when no route takes the request, 500 when its handler fails.
    HttpResponse dispatch(HttpRequest& request) const;

private:
    struct Route {
        std::string method;
        std::string before;
        std::string after;
        bool wild = false;
        bool signedBody = false;
        Check check;
        Handler handler;
    };

    void add(const std::string& method, const std::string& pattern, Handler handler, Check check,
             bool signedBody = false);
    static bool takes(const Route& route, const std::string& path, std::string* part);
    const Route* routeOf(const std::string& method, const std::string& path, std::string* part) const;

    std::vector<Route> routes_;
};

}  // namespace backend
