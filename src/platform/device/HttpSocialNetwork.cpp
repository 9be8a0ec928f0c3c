/*
 * Carries sign-in, profile, graph and dialog operations to a back end over HTTP. Requests pass
 * through call(), which tracks them in running_ and reduces each reply to a success flag, parsed
 * JSON and an error text. Sign-in runs from authenticate() through an approval to askForToken(),
 * which polls until it has a token or gives up, and signInEnded() closes it. The token and the
 * granted permissions are kept here, and later requests and permission checks rely on them.
 */
#include "platform/device/HttpSocialNetwork.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/host/Host.h"
#include "platform/value/Json.h"

extern char** environ;

namespace platform::device {

namespace {

// Null and undefined become empty text, so callers can test for a missing field with empty().
std::string text(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

// Empty items are skipped, so "a,,b" gives "a" and "b" and an empty list gives nothing. Blanks
// around an item are kept.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto comma = list.find(',', start);
        std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty()) out.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

net::HttpFields fieldsOf(const Value& params) {
    net::HttpFields fields;
    if (!params.isContainer()) return fields;
    for (const auto& key : params.keys()) {
        const Value v = params.get(key);
        // Form fields are flat, so a nested object or array travels as its JSON text.
        fields.emplace_back(key, v.isContainer() ? Json::stringify(v) : text(v));
    }
    return fields;
}

}  // namespace

HttpSocialNetwork::HttpSocialNetwork(net::HttpClient& http, std::string baseUrl, Options options)
    : http_(http),
      baseUrl_(std::move(baseUrl)),
      options_(std::move(options)) {}

HttpSocialNetwork::~HttpSocialNetwork() {
    for (const auto id : running_)
        http_.cancel(id);
}

bool HttpSocialNetwork::openInBrowser(const std::string& url) {
    // Only web addresses are passed on, since xdg-open would also open files and other schemes
    // with whatever program handles them.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Success means that the program was started, not that a page was shown.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // xdg-open hands the page to the browser and ends; reap it so it leaves no zombie.
    if (auto* host = host::Host::current()) {
        // The callback needs the interval's own id to cancel it, but that id is known only once
        // setInterval() returns, hence the shared slot.
        auto reap = std::make_shared<std::uint64_t>(0);
        *reap = host->setInterval(500, [pid, reap] {
            // With WNOHANG the result is 0 while the child still runs. Its pid, or -1 on an error,
            // ends the polling.
            if (waitpid(pid, nullptr, WNOHANG) != 0)
                if (auto* h = host::Host::current()) h->cancel(*reap);
        });
    }
    return true;
}

// Runs the task from the host loop if this object still exists by then, so tasks can capture a
// plain this. Without a host the task runs at once, inside the call.
void HttpSocialNetwork::later(std::function<void()> task, std::int64_t delayMs) {
    std::weak_ptr<HttpSocialNetwork> weak = weak_from_this();
    auto run = [weak, task = std::move(task)] {
        if (weak.lock()) task();
    };
    if (auto* host = host::Host::current())
        host->setTimeout(delayMs, run);
    else
        run();
}

void HttpSocialNetwork::call(net::HttpRequest request, Done done) {
    request.timeoutMs = options_.requestTimeoutMs;
    std::weak_ptr<HttpSocialNetwork> weak = weak_from_this();
    // The reply handler must know its own request id, which exists only after send() returns. This
    // relies on the reply arriving after that, when the slot is filled and the id is in running_.
    auto id = std::make_shared<net::HttpClient::RequestId>(0);
    *id = http_.send(std::move(request), [weak, id, done = std::move(done)](const net::HttpResponse& response) {
        // Holding the shared pointer through the handler keeps the object alive while done runs,
        // even if done releases the last other owner.
        auto self = weak.lock();
        if (!self) return;
        self->running_.erase(*id);
        Value reply = Json::parseOr(response.text(), Value(nullptr));
        if (!response.ok()) {
            // The most specific reason wins: error.message from the body, then error itself if it
            // is a string, then the transport's own error.
            std::string why = reply.get("error").get("message").isString()
                                  ? reply.get("error").get("message").toString()
                              : reply.get("error").isString() ? reply.get("error").toString()
                                                              : response.error;
            done(false, reply, why);
            return;
        }
        // Pages for people (the sign-in's approval) answer in text: the callers read what they need.
        done(true, reply, {});
    });
    running_.insert(*id);
}

net::HttpFields HttpSocialNetwork::withToken(net::HttpFields fields) const {
    fields.emplace_back("access_token", token_);
    return fields;
}

void HttpSocialNetwork::addPermissions(const std::string& list) {
    for (const auto& p : split(list))
        granted_.insert(p);
}

void HttpSocialNetwork::authenticate(const std::string& readPermissions) {
    if (signingIn_) return;
    // Stays set over all the steps that follow, so each way out of the sign-in has to go through
    // signInEnded(), or later calls would be ignored.
    signingIn_ = true;
    pendingPermissions_ = readPermissions;
    net::HttpFields form{{"client_id", "bingo"}, {"scope", readPermissions}};
    call(net::HttpRequest::postForm(baseUrl_ + "/oauth/start", form),
         [this](bool ok, const Value& reply, const std::string&) {
             const std::string code = text(reply.get("code"));
             if (!ok || code.empty()) {
                 signInEnded(SessionEvent::LoginFailed);
                 return;
             }
             auto host = host::Host::current();
             // The time limit starts when the code arrives, so the approval step counts against it
             // too.
             const std::int64_t deadline = (host ? host->now() : 0) + options_.signInTimeoutMs;
             // With an account configured the approval is posted directly and no browser is
             // involved.
             if (options_.account) {
                 net::HttpFields approval{{"code", code}, {"account", *options_.account}};
                 call(net::HttpRequest::postForm(baseUrl_ + "/oauth/approve", approval),
                      [this, code, deadline](bool approved, const Value&, const std::string&) {
                          if (!approved) {
                              signInEnded(SessionEvent::LoginFailed);
                              return;
                          }
                          askForToken(code, deadline);
                      });
                 return;
             }
             // When the browser is not allowed or cannot be started, nobody can approve the code,
             // and the sign-in is reported as cancelled rather than failed.
             if (!options_.openBrowser || !openInBrowser(text(reply.get("page")))) {
                 signInEnded(SessionEvent::LoginCancelled);
                 return;
             }
             askForToken(code, deadline);
         });
}

// A good reply without a token means the approval is still pending, and the same code is asked for
// again after pollMs. An error reply ends the sign-in, with "denied" told apart as the player's
// own refusal.
void HttpSocialNetwork::askForToken(const std::string& code, std::int64_t deadline) {
    call(net::HttpRequest::postForm(baseUrl_ + "/oauth/token", {{"code", code}}),
         [this, code, deadline](bool ok, const Value& reply, const std::string& error) {
             if (ok && reply.has("access_token")) {
                 token_ = text(reply.get("access_token"));
                 // The permissions recorded are the ones asked for at the start; the reply is not
                 // consulted for them.
                 addPermissions(pendingPermissions_);
                 signInEnded(std::nullopt);
                 return;
             }
             if (!ok) {
                 signInEnded(error == "denied" ? SessionEvent::LoginCancelled : SessionEvent::LoginFailed);
                 return;
             }
             auto host = host::Host::current();
             // Gives up when the next poll would fall past the deadline: with pollMs 1000, a
             // deadline of 60000 and the clock at 59500, the sum 60500 is too late. Without a host
             // there is no clock to wait by, so polling ends as well.
             if (!host || host->now() + options_.pollMs > deadline) {
                 signInEnded(SessionEvent::LoginFailed);
                 return;
             }
             later([this, code, deadline] { askForToken(code, deadline); }, options_.pollMs);
         });
}

void HttpSocialNetwork::signInEnded(std::optional<SessionEvent> failure) {
    // Cleared before the notice, so a listener can start a new sign-in straight from it.
    signingIn_ = false;
    notify(failure ? *failure : SessionEvent::LoggedIn);
}

// Settled locally without a request: a signed-in player is granted whatever is listed. The sign-in
// is checked when the deferred task runs, not at the time of the call.
void HttpSocialNetwork::requestPublishPermissions(const std::string& permissions) {
    later([this, permissions] {
        if (!isAuthenticated()) {
            notify(SessionEvent::PublishPermissionsFailed);
            return;
        }
        addPermissions(permissions);
        notify(SessionEvent::PublishPermissionsUpdated);
    });
}

void HttpSocialNetwork::logout() {
    // The token and permissions go at once, while the notice follows through later(), so listeners
    // already find the signed-out state.
    token_.clear();
    granted_.clear();
    later([this] { notify(SessionEvent::LoggedOut); });
}

void HttpSocialNetwork::requestProfile(ProfileAnswer answer) {
    if (!isAuthenticated()) {
        // Deferred so that, with a host running, the answer comes after this method has returned,
        // as it does for a real request.
        later([answer] { answer(false, Value(nullptr), "not signed in"); });
        return;
    }
    call(net::HttpRequest::get(baseUrl_ + "/me", withToken({})),
         [answer](bool ok, const Value& reply, const std::string& error) { answer(ok, reply, error); });
}

void HttpSocialNetwork::graphRequest(const std::string& path, const std::string& method, const Value& params,
                                     const std::string& permission, GraphAnswer answer) {
    // A missing permission is answered here and nothing is sent. An empty permission name means
    // that none is needed.
    if (!permission.empty() && !isPermissionGranted(permission)) {
        later([answer, permission] { answer(false, "the permission " + permission + " is missing"); });
        return;
    }
    std::string relative = path;
    // Leading slashes are dropped because the prefix already ends in one: "/me/friends" becomes
    // "/graph/me/friends".
    while (!relative.empty() && relative.front() == '/')
        relative.erase(0, 1);
    const std::string url = baseUrl_ + "/graph/" + relative;
    // The comparison is exact, so any method other than "POST" in capitals is sent as a GET.
    auto request = method == "POST" ? net::HttpRequest::postForm(url, withToken(fieldsOf(params)))
                                    : net::HttpRequest::get(url, withToken(fieldsOf(params)));
    call(std::move(request), [answer](bool ok, const Value& reply, const std::string& error) {
        // The one text argument holds the reply's JSON on success and the reason on failure.
        answer(ok, ok ? Json::stringify(reply) : error);
    });
}

// No dialog is opened here: the story is posted straight to the player's feed, and the outcome is
// either Finished or Failed.
void HttpSocialNetwork::shareDialog(const std::string& name, const std::string& description, const std::string& link,
                                    const std::string& picture, DialogAnswer answer) {
    Value params = Value::object();
    params.set("name", name);
    params.set("description", description);
    params.set("link", link);
    params.set("picture", picture);
    auto request = net::HttpRequest::postForm(baseUrl_ + "/graph/me/feed", withToken(fieldsOf(params)));
    call(std::move(request), [answer](bool ok, const Value& reply, const std::string& error) {
        DialogResult result;
        result.outcome = ok ? DialogResult::Outcome::Finished : DialogResult::Outcome::Failed;
        result.error = error;
        if (ok) result.json = Json::stringify(reply);
        answer(result);
    });
}

void HttpSocialNetwork::gameRequestDialog(const std::string& title, const std::string& message, const std::string& data,
                                          RecipientFilter filter, const std::optional<std::string>& to,
                                          DialogAnswer answer) {
    net::HttpFields form{{"title", title},
                         {"message", message},
                         {"data", data},
                         {"filters", filter == RecipientFilter::AppUsers ? "app_users" : "app_non_users"}};
    // With no recipients given the field is left out altogether, which differs from sending it
    // empty.
    if (to) form.emplace_back("to", *to);
    call(net::HttpRequest::postForm(baseUrl_ + "/apprequests", withToken(form)),
         [answer](bool ok, const Value& reply, const std::string& error) {
             DialogResult result;
             result.outcome = ok ? DialogResult::Outcome::Finished : DialogResult::Outcome::Failed;
             result.error = error;
             if (ok) {
                 result.json = Json::stringify(reply);
                 // The recipients reported come from the back end's reply, not from the to
                 // argument.
                 for (const auto& id : reply.get("to").elements())
                     result.to.push_back(text(id));
             }
             answer(result);
         });
}

// Follows the same pattern as shareDialog(), with the reply's JSON filled in only on success.
void HttpSocialNetwork::appInviteDialog(const std::string& appLink, DialogAnswer answer) {
    call(net::HttpRequest::postForm(baseUrl_ + "/appinvite", withToken({{"app_link", appLink}})),
         [answer](bool ok, const Value& reply, const std::string& error) {
             DialogResult result;
             result.outcome = ok ? DialogResult::Outcome::Finished : DialogResult::Outcome::Failed;
             result.error = error;
             if (ok) result.json = Json::stringify(reply);
             answer(result);
         });
}

}  // namespace platform::device
