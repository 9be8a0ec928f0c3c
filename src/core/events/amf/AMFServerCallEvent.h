#pragma once

#include <memory>
#include <string>

#include "core/events/GameEvent.h"
#include "core/services/amf/AMFServerCallMetaVO.h"

namespace core {

// Asks for one remote call: the parameters are the payload, the api and the callbacks its meta.
class AMFServerCallEvent : public GameEvent {
public:
    static constexpr const char* MAKE = "AMFServerCallEvent.make";

    explicit AMFServerCallEvent(std::string api, const platform::Value& params = platform::Value(),
                                platform::Callback successCallback = {}, platform::Callback failureCallback = {})
        : GameEvent(MAKE, params),
          _meta(std::make_shared<AMFServerCallMetaVO>(std::move(api), std::move(successCallback),
                                                      std::move(failureCallback))) {}

    const std::shared_ptr<AMFServerCallMetaVO>& meta() const { return _meta; }
    const platform::Value& param() const { return eventData()->data(); }

private:
    std::shared_ptr<AMFServerCallMetaVO> _meta;
};

}  // namespace core
