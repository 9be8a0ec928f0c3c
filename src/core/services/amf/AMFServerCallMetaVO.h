/*
 * Carries an api name with its success and failure callbacks as one value, filled by the
 * constructor and read through const getters.
 */
#pragma once

#include <string>
#include <utility>

#include "core/vo/BaseVO.h"
#include "platform/value/Value.h"

namespace core {

// The api name and the two callbacks of one remote-call request.
class AMFServerCallMetaVO : public BaseVO {
public:
    AMFServerCallMetaVO(std::string api, platform::Callback successCallback, platform::Callback failureCallback)
        : _api(std::move(api)),
          _successCallback(std::move(successCallback)),
          _failureCallback(std::move(failureCallback)) {}

    // The getters hand out references into this object, so a caller that may outlive it must take
    // a copy.
    const std::string& api() const { return _api; }
    const platform::Callback& successCallback() const { return _successCallback; }
    const platform::Callback& failureCallback() const { return _failureCallback; }

private:
    std::string _api;
    platform::Callback _successCallback;
    platform::Callback _failureCallback;
};

}  // namespace core
