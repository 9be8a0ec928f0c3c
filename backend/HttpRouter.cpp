/*
 * Matches a method and path against a list of routes and runs the handler of the first that fits.
 * add() cuts a pattern at its '*' into the text before and after, takes() compares one route with
 * a path, and routeOf() walks the list in the order of adding. takesSignedBody() and dispatch()
 * both go through routeOf(), so they settle on the same route for the same request.
 */
#include "backend/HttpRouter.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace backend {

HttpRouter::Check HttpRouter::charactersOf(std::string allowed, std::size_t most) {
    return [allowed = std::move(allowed), most](std::string_view part) {
        // An empty part passes this test; takes() turns empty parts away before a check runs.
        return part.size() <= most && part.find_first_not_of(allowed) == std::string_view::npos;
    };
}

HttpRouter::Check HttpRouter::digits(std::size_t most) {
    return charactersOf("0123456789", most);
}

HttpRouter::Check HttpRouter::oneOf(std::vector<std::string> names) {
    return [names = std::move(names)](std::string_view part) {
        return std::find(names.begin(), names.end(), part) != names.end();
    };
}

void HttpRouter::add(const std::string& method, const std::string& pattern, Handler handler, Check check,
                     bool signedBody) {
    Route route{method, pattern, "", false, signedBody, std::move(check), std::move(handler)};
    // Without a star, before keeps the whole pattern and the check is not consulted. The first
    // star counts; a later one is literal text in after.
    if (const auto star = pattern.find('*'); star != std::string::npos) {
        route.before = pattern.substr(0, star);
        route.after = pattern.substr(star + 1);
        route.wild = true;
    }
    routes_.push_back(std::move(route));
}

bool HttpRouter::takes(const Route& route, const std::string& path, std::string* part) {
    if (!route.wild) return path == route.before;
    if (path.size() <= route.before.size() + route.after.size() || !path.starts_with(route.before) ||
        !path.ends_with(route.after))
        return false;
    *part = path.substr(route.before.size(), path.size() - route.before.size() - route.after.size());
    return !route.check || route.check(*part);
}

const HttpRouter::Route* HttpRouter::routeOf(const std::string& method, const std::string& path,
                                             std::string* part) const {
    const std::string& asked = method == "HEAD" ? std::string("GET") : method;
    for (const auto& route : routes_) {
        // The pointer goes into routes_, so a later add() may leave it dangling.
        if (route.method == asked && takes(route, path, part)) return &route;
    }
    return nullptr;
}

bool HttpRouter::takesSignedBody(const std::string& method, const std::string& path) const {
    std::string part;
    const Route* route = routeOf(method, path, &part);
    return route && route->signedBody;
}

HttpResponse HttpRouter::dispatch(HttpRequest& request) const {
    HttpResponse response;
    std::string part;
    if (const Route* route = routeOf(request.method, request.path, &part)) {
        request.matches = {request.path, part};
        try {
            route->handler(request, response);
        } catch (const std::exception& e) {
            std::clog << "[HttpRouter] " << request.method << ' ' << request.path << " failed: " << e.what() << '\n';
            // Drops whatever the handler had filled in before it threw, so a half-made body does
            // not go out with the 500.
            response = HttpResponse();
            response.status = 500;
        } catch (...) {
            response = HttpResponse();
            response.status = 500;
        }
        return response;
    }
    response.status = 404;
    return response;
}

}  // namespace backend
