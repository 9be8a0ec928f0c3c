/*
 * Runs one fetch and passes on its outcome: a response that is not ok goes to the fail handler as
 * a report, while a good one goes to the subclass's received. Both handlers can be removed at any
 * time by cleanUp, after which answers go nowhere.
 */
#include "core/services/assetsloader/AssetLoaderBase.h"

namespace core {

using platform::Value;

AssetLoaderBase::~AssetLoaderBase() {
    // The fetch's callback holds a bare this, so it must not outlive the loader.
    if (fetch_) fetcher_.cancel(fetch_);
}

void AssetLoaderBase::load() {
    if (started_ || url_.empty()) return;
    started_ = true;
    startLoad();
}

void AssetLoaderBase::startLoad() {
    fetch_ = fetcher_.fetch(url_, [this](const platform::net::HttpResponse& response) {
        // Cleared first, so that a clean-up from inside a handler does not cancel a finished
        // fetch.
        fetch_ = 0;
        if (!response.ok()) {
            bool security = response.failure == platform::net::HttpFailure::Security;
            callFail(failureReport(security ? "securityError" : "ioError", response.error, url_));
            return;
        }
        std::vector<std::uint8_t> body = response.body;
        received(body);
    });
}

void AssetLoaderBase::cleanUp() {
    if (fetch_) fetcher_.cancel(fetch_);
    fetch_ = 0;
    complete_ = nullptr;
    fail_ = nullptr;
}

Value AssetLoaderBase::failureReport(const std::string& type, const std::string& text, const std::string& url) {
    Value report = Value::object();
    report.set("type", type);
    report.set("text", text);
    report.set("url", url);
    return report;
}

void AssetLoaderBase::callComplete(const Value& result) {
    if (auto handler = complete_) handler(result);
}

void AssetLoaderBase::callFail(const Value& reason) {
    // Called through a copy, because the batch's fail handler calls cleanUp, which empties fail_
    // while it is still running.
    if (auto handler = fail_) handler(reason);
}

void AssetLoaderBase::failConversion(const std::string& text) {
    Value reason = failureReport("conversionError", text + " URL: " + url_, url_);
    callFail(reason);
}

}  // namespace core
