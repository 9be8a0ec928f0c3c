#pragma once

#include <memory>

#include "core/vo/EventDataVO.h"
#include "platform/value/Callback.h"

namespace core {

// The payload of every LoadAssetEvent: the request record and what travels with it.
class LoadAssetEventVO : public EventDataVO {
public:
    LoadAssetEventVO(std::shared_ptr<EventDataVO> subVO, platform::Callback loadCallback, platform::Value data,
                     platform::Callback failCallback)
        : subVO(std::move(subVO)),
          loadCallback(std::move(loadCallback)),
          data(std::move(data)),
          failCallback(std::move(failCallback)) {}

    std::shared_ptr<EventDataVO> subVO;
    platform::Callback loadCallback;
    platform::Value data;
    platform::Callback failCallback;
    bool justLoad = false;
};

}  // namespace core
