#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/ICleanable.h"
#include "core/ns/nsTorvikAmf.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/remoting/NetConnection.h"
#include "platform/net/remoting/NetConnectionEvent.h"
#include "platform/value/Value.h"

namespace core {

// The app's side of the remoting connection. Every call that has no answer yet is kept, and
// after a transport notice all of them are sent again on a fresh connection, 2, 4 and 6 s after
// the first, second and third notice; a further notice reports them lost. A fault from the
// gateway is reported at once and not sent again.
class AMFConnection : public ICleanable {
public:
    static constexpr int MAX_RETIRS = 3;
    static constexpr const char* MSG_FAULT = "AMF: faultListener: transport failure";
    static constexpr const char* MSG_ASYNC = "Async Error";
    static constexpr const char* MSG_IO = "IO Error";
    static constexpr const char* MSG_STATUS = "NetStatus Error";
    static constexpr const char* MSG_SECURITY = "Security Error";

    using SuccessCallback = std::function<void(const platform::Value& result)>;
    // obj is the fault or the notice text; lost holds the arguments of the calls that will get
    // no answer because of this failure.
    using FailureCallback = std::function<void(const platform::Value& obj, const std::string& msg,
                                               const std::vector<platform::Value>& lost)>;

    // Without a transport: the host's default one, else HTTP through the framework's client.
    AMFConnection(SuccessCallback successCallback, FailureCallback failureCallback,
                  std::shared_ptr<platform::net::RemotingTransport> transport = {});
    ~AMFConnection() override;

    void connect(nsTorvikAmf, const std::string& url = {});
    void call(nsTorvikAmf, const std::string& method, const platform::Value& param);
    // Stops keeping a call whose answer nobody waits for any more (found by reference).
    void forget(nsTorvikAmf, const platform::Value& param);
    void cleanUp() override;

    bool connected() const { return _connected; }
    bool waitingForResponse() const { return !_unanswered.empty(); }
    int retryCounter() const { return _retryCounter; }

private:
    struct Call {
        std::uint64_t id;
        std::string method;
        platform::Value param;
    };

    void connectTo(const std::string& url);
    void makeCall(const Call& call);
    void resultListener(std::uint64_t callId, const platform::Value& result);
    void faultListener(std::uint64_t callId, const platform::Value& fault);
    void noticeListener(platform::events::Event& event);
    void callFailureCallback(const platform::Value& obj, const std::string& msg, bool fatal,
                             std::vector<platform::Value> lost);
    void resend();
    void closeConnection();
    bool takeCall(std::uint64_t callId, platform::Value* param = nullptr);
    void log(const std::string& text) const;

    std::unique_ptr<platform::net::NetConnection> _connection;
    std::vector<platform::events::ListenerId> _noticeListeners;
    std::string _url;
    bool _connected = false;
    SuccessCallback _successCallback;
    FailureCallback _failureCallback;
    std::vector<Call> _unanswered;
    std::uint64_t _nextCallId = 1;
    int _retryCounter = 0;
    std::uint64_t _resendTimer = 0;
};

}  // namespace core
