/*
 * Fetches the configuration document and passes on either its text or a readable failure reason.
 */
#include "platform/net/gameserver/HttpConfigLoader.h"

namespace platform::net::gameserver {

void HttpConfigLoader::load(const std::string& url, Done done) {
    _http.send(HttpRequest::get(url), [done = std::move(done)](const HttpResponse& response) {
        // A failure with status 404 and no error text is reported as "HTTP status 404".
        if (response.ok())
            done(response.text(), "");
        else
            done(std::nullopt,
                 response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error);
    });
}

}  // namespace platform::net::gameserver
