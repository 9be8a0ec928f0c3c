#pragma once

#include <functional>

#include "core/ns/nsVOSetter.h"
#include "core/vo/EventDataVO.h"

namespace core {

// The data a popup is opened with; its close callback runs once the popup is gone.
class PopupDataVO : public EventDataVO {
public:
    using CloseCallback = std::function<void()>;

    explicit PopupDataVO(platform::Value data = platform::Value(nullptr)) : EventDataVO(std::move(data)) {}

    const CloseCallback& closeCallback() const { return _closeCallback; }
    void setCloseCallback(nsVOSetter, CloseCallback callback) { _closeCallback = std::move(callback); }

    void cleanUp() override {
        _closeCallback = nullptr;
        EventDataVO::cleanUp();
    }

private:
    CloseCallback _closeCallback;
};

}  // namespace core
