#pragma once

#include <string>

#include "core/ns/nsTorvikAmf.h"
#include "platform/value/Value.h"

namespace core {

// One queued remote call. Its command is [api] without parameters, else [api, params] with the
// parameters copied key by key into an associative array (an array with named entries only).
class AMFServerCall {
public:
    AMFServerCall(const std::string& api, const platform::Value& params = platform::Value(),
                  platform::Callback successCallback = {}, platform::Callback failureCallback = {});

    const platform::Value& command() const { return _command; }
    void make(bool sendASAP = false) { _sendASAP = sendASAP; }

    int id(nsTorvikAmf) const { return _id; }
    bool sendASAP(nsTorvikAmf) const { return _sendASAP; }
    void successListener(nsTorvikAmf, const platform::Value& result) const;
    void failureListener(nsTorvikAmf, const platform::Value& result) const;

private:
    platform::Value _command;
    int _id;
    bool _sendASAP = false;
    platform::Callback _successCallback;
    platform::Callback _failureCallback;
};

}  // namespace core
