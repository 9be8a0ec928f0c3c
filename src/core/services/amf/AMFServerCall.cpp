/*
 * Turns an api name and optional parameters into the command of one remote call and hands the
 * server's answer to the callback given for that outcome; without one, the answer is dropped.
 */
#include "core/services/amf/AMFServerCall.h"

#include "core/utils/Runtime.h"

namespace core {

AMFServerCall::AMFServerCall(const std::string& api, const platform::Value& params, platform::Callback successCallback,
                             platform::Callback failureCallback)
    : _command(platform::Value::array({api})),
      _id(Runtime::getUniqueId()),
      _successCallback(std::move(successCallback)),
      _failureCallback(std::move(failureCallback)) {
    // Parameters that are present but have no keys still add an empty array as second entry.
    if (params.isNullish()) return;
    platform::Value assoc = platform::Value::array();
    for (const auto& key : params.keys())
        assoc.set(key, params.get(key));
    _command.push(assoc);
}

void AMFServerCall::successListener(nsTorvikAmf, const platform::Value& result) const {
    if (_successCallback) _successCallback.call({result});
}

void AMFServerCall::failureListener(nsTorvikAmf, const platform::Value& result) const {
    if (_failureCallback) _failureCallback.call({result});
}

}  // namespace core
