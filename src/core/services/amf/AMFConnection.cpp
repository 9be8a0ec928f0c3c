/*
 * Keeps each remote call until it is answered, forgotten or lost, and repeats the kept ones when
 * the transport gives a notice. call() stores the call and sends it if connected; otherwise a
 * timer set by resend() reconnects and sends all that is kept. Answers come back by call id
 * through resultListener() or faultListener(), while notices go to callFailureCallback(), which
 * chooses between closing, re-sending and giving up. _unanswered, _connected, _retryCounter and
 * _resendTimer together hold that state.
 */
#include "core/services/amf/AMFConnection.h"

#include <algorithm>
#include <utility>

#include "core/utils/HttpLoads.h"
#include "core/utils/Log.h"
#include "platform/host/Host.h"
#include "platform/net/remoting/HttpRemotingTransport.h"

namespace core {

namespace {

using platform::Value;
using platform::net::NetConnectionEvent;

constexpr std::int64_t kResendStepMs = 2000;

const char* messageOf(const std::string& noticeType) {
    if (noticeType == NetConnectionEvent::ASYNC_ERROR) return AMFConnection::MSG_ASYNC;
    if (noticeType == NetConnectionEvent::IO_ERROR) return AMFConnection::MSG_IO;
    if (noticeType == NetConnectionEvent::SECURITY_ERROR) return AMFConnection::MSG_SECURITY;
    return AMFConnection::MSG_STATUS;
}

// The given transport, else the one the host set, else HTTP through the framework's client.
std::shared_ptr<platform::net::RemotingTransport> transportOr(std::shared_ptr<platform::net::RemotingTransport> given) {
    if (given) return given;
    if (auto set = platform::net::NetConnection::defaultTransport()) return set;
    return std::make_shared<platform::net::HttpRemotingTransport>(HttpLoads::httpClient());
}

}  // namespace

AMFConnection::AMFConnection(SuccessCallback successCallback, FailureCallback failureCallback,
                             std::shared_ptr<platform::net::RemotingTransport> transport)
    : _connection(std::make_unique<platform::net::NetConnection>(transportOr(std::move(transport)))),
      _successCallback(std::move(successCallback)),
      _failureCallback(std::move(failureCallback)) {
    for (const char* type : {NetConnectionEvent::ASYNC_ERROR, NetConnectionEvent::IO_ERROR,
                             NetConnectionEvent::NET_STATUS, NetConnectionEvent::SECURITY_ERROR}) {
        // The handlers capture this, so their ids are kept for cleanUp() to remove them.
        _noticeListeners.push_back(
            _connection->addEventListener(type, [this](platform::events::Event& e) { noticeListener(e); }));
    }
}

AMFConnection::~AMFConnection() {
    cleanUp();
}

void AMFConnection::log(const std::string& text) const {
    Log::log("[AMFConnection] - " + text);
}

void AMFConnection::connect(nsTorvikAmf, const std::string& url) {
    // The first non-empty address is remembered; resend() goes back to it, and a connect without
    // an address uses it.
    if (_url.empty() && !url.empty()) _url = url;
    connectTo(url.empty() ? _url : url);
}

void AMFConnection::connectTo(const std::string& url) {
    log("AMFConnection gateway connect : " + url);
    if (!_connection) return;
    _connection->connect(url);
    _connected = true;
}

void AMFConnection::call(nsTorvikAmf, const std::string& method, const Value& param) {
    if (!_connection) return;
    // The call is stored before it is sent, so that its answer can find it.
    _unanswered.push_back({_nextCallId++, method, param});
    if (_connected) {
        // While a re-send is pending the call is only stored, since the timer sends everything
        // kept when it fires. With no timer pending, the counter is reset and the first attempt
        // follows after 2000 ms.
        makeCall(_unanswered.back());
    } else if (!_resendTimer) {
        _retryCounter = 0;
        resend();
    }
}

void AMFConnection::forget(nsTorvikAmf, const Value& param) {
    std::erase_if(_unanswered, [&](const Call& c) { return c.param.sameReference(param); });
}

void AMFConnection::makeCall(const Call& call) {
    // The callbacks capture the id and not the entry, because entries of _unanswered move or
    // vanish while the call is under way. Repeated sends share the id, so an answer to any of them
    // settles the call.
    std::uint64_t id = call.id;
    platform::net::Responder responder([this, id](const Value& result) { resultListener(id, result); },
                                       [this, id](const Value& fault) { faultListener(id, fault); });
    _connection->call(call.method, std::move(responder), call.param);
}

bool AMFConnection::takeCall(std::uint64_t callId, Value* param) {
    auto it = std::find_if(_unanswered.begin(), _unanswered.end(), [&](const Call& c) { return c.id == callId; });
    if (it == _unanswered.end()) return false;
    if (param) *param = it->param;
    _unanswered.erase(it);
    return true;
}

void AMFConnection::resultListener(std::uint64_t callId, const Value& result) {
    takeCall(callId);
    // An answer shows that the connection works, so the full number of re-sends is available
    // again.
    _retryCounter = 0;
    if (_successCallback) _successCallback(result);
}

void AMFConnection::faultListener(std::uint64_t callId, const Value& fault) {
    Value param;
    std::vector<Value> lost;
    // A fault for a call already forgotten is still reported, but with an empty lost list.
    if (takeCall(callId, &param)) lost.push_back(param);
    callFailureCallback(fault, MSG_FAULT, true, std::move(lost));
}

void AMFConnection::noticeListener(platform::events::Event& event) {
    auto& notice = static_cast<NetConnectionEvent&>(event);
    std::string text = notice.type() + ": " + notice.text();
    callFailureCallback(Value(text), messageOf(notice.type()), false, {});
}

void AMFConnection::callFailureCallback(const Value& obj, const std::string& msg, bool fatal, std::vector<Value> lost) {
    log("Call Failed - " + obj.toString());
    if (fatal) {
        // A fault concerns one call only: the other kept calls and the connection stay as they
        // are.
        if (_failureCallback) _failureCallback(obj, msg, lost);
        return;
    }
    // With nothing waiting, the notice is only logged and the connection closed; the failure
    // callback is not run.
    if (!waitingForResponse()) {
        closeConnection();
        return;
    }
    // The counter may already be 1 when the call itself started the reconnect; then two notices
    // lead to re-sends and the third reports the loss.
    if (_retryCounter < MAX_RETIRS) {
        resend();
        return;
    }
    // Out of re-sends: every kept call is lost; the connection starts afresh with the next call.
    for (const auto& call : _unanswered)
        lost.push_back(call.param);
    // The list is emptied before the callback runs, so a call made from inside it is kept as a new
    // one.
    _unanswered.clear();
    closeConnection();
    if (_failureCallback) _failureCallback(obj, msg, lost);
}

void AMFConnection::closeConnection() {
    if (_connection) _connection->close();
    _connected = false;
}

void AMFConnection::resend() {
    // The counter is raised first because it also scales the delay: 1 gives 2000 ms, 3 gives 6000
    // ms.
    ++_retryCounter;
    closeConnection();
    auto* host = platform::host::Host::current();
    if (!host) return;
    _resendTimer = host->setTimeout(kResendStepMs * _retryCounter, [this] {
        _resendTimer = 0;
        connectTo(_url);
        // Calls may be answered or forgotten while this loop sends; send a snapshot.
        auto calls = _unanswered;
        for (const auto& call : calls)
            makeCall(call);
    });
}

void AMFConnection::cleanUp() {
    if (_resendTimer) {
        // The timer's callback captures this, so it must not outlive the object.
        if (auto* host = platform::host::Host::current()) host->cancel(_resendTimer);
        _resendTimer = 0;
    }
    if (_connection) {
        // The listeners go before close(), so a notice raised by closing does not reach
        // noticeListener(). The guards let the destructor run this again after an explicit
        // cleanUp().
        for (auto id : _noticeListeners)
            _connection->removeEventListener(id);
        _noticeListeners.clear();
        _connection->close();
        _connection.reset();
    }
    _connected = false;
    _successCallback = nullptr;
    _failureCallback = nullptr;
}

}  // namespace core
