#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/vo/EventDataVO.h"
#include "core/vo/popup/PopupDataVO.h"

namespace core {

class Popup;

// A request for one popup: how to build it, its data, whether it skips the queue, and an
// operation of the popup to call right after it is built.
class PopupCreateEventVO : public EventDataVO {
public:
    using PopupClass = std::function<std::shared_ptr<Popup>()>;

    template <typename T>
    static PopupClass classOf() {
        return [] { return std::make_shared<T>(); };
    }

    PopupCreateEventVO(PopupClass popupClass, std::shared_ptr<PopupDataVO> vo = nullptr, bool showImmediate = false,
                       std::string postConstruct = "", platform::Value postConstructParams = platform::Value::array({}))
        : popupClass(std::move(popupClass)),
          vo(std::move(vo)),
          showImmediate(showImmediate),
          postConstruct(std::move(postConstruct)),
          postConstructParams(std::move(postConstructParams)) {}

    PopupClass popupClass;
    std::shared_ptr<PopupDataVO> vo;
    bool showImmediate;
    // A queued popup that goes before every popup waiting already (an error before any offer).
    bool aheadOfQueue = false;
    std::string postConstruct;
    platform::Value postConstructParams;
};

}  // namespace core
