#include "core/utils/LogUpload.h"

#include <utility>

#include "core/GameEnvironment.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/Log.h"
#include "core/utils/Redaction.h"
#include "platform/net/HttpClient.h"
#include "platform/xml/HtmlText.h"

namespace core::LogUpload {

using platform::Value;
using platform::net::HttpFields;
using platform::net::HttpRequest;

namespace {

std::string textOf(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

Value rootParams(const GameEnvironment& env) {
    return env.getObject(GameEnvironment::KEY_ROOT_PARAMS);
}

std::string rootParam(const GameEnvironment& env, const char* key) {
    return textOf(rootParams(env).get(key));
}

}  // namespace

void logDataToPhp(const Value& data, const std::string& url) {
    if (url.empty()) return;
    HttpFields fields;
    for (const auto& key : data.keys())
        fields.emplace_back(key, textOf(data.get(key)));
    HttpLoads::httpClient().send(HttpRequest::postForm(url, std::move(fields)), {});
}

std::string flushLogTraces(const std::string& screenshotBase64, const Value& mailData) {
    flushLogTraces(screenshotBase64, mailData, nullptr);
    return Log::logTraces();
}

void flushLogTraces(const std::string& screenshotBase64, const Value& mailData,
                    std::function<void(bool uploaded)> done) {
    const std::string& log = Log::logTraces();
    auto env = GameEnvironment::current();
    std::string url = env ? rootParam(*env, "flash_full_log") : std::string();
    if (log.empty() || url.empty()) {
        if (done) done(false);
        return;
    }

    // The upload wraps a copy: the log itself stays plain lines, however often it is sent. The
    // copy is escaped, so logged text (a player name, a server reply) cannot add markup to the
    // page, and its secrets are masked.
    std::string page = "<pre>" + platform::xml::escapeHtml(Redaction::redactSecrets(log)) + "</pre>";
    if (!screenshotBase64.empty()) {
        std::string email = textOf(mailData.get("email"));
        if (!email.empty()) {
            page += "<hr /> <a href=\"mailto:" + platform::xml::escapeHtml(email) +
                    "?subject=BingoMirlo Support::" + platform::xml::escapeHtml(textOf(mailData.get("id"))) +
                    "&body=Hi " + platform::xml::escapeHtml(textOf(mailData.get("name"))) +
                    ",\">Click Here to Send  Mail</a> <hr />";
        }
        page += "<hr /> <img src=\"data:image/jpeg;base64," + screenshotBase64 + "\" />";
    }
    platform::net::HttpClient::Handler answered;
    if (done)
        answered = [done](const platform::net::HttpResponse& response) {
            done(response.ok() && response.status >= 200 && response.status < 300);
        };
    // The session's signature lets the back end take the upload as the player's.
    HttpLoads::httpClient().send(
        HttpRequest::postForm(
            url, {{"data", page}, {"user_id", rootParam(*env, "user_id")}, {"user_sig", rootParam(*env, "user_sig")}}),
        std::move(answered));
}

}  // namespace core::LogUpload
