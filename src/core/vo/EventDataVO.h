#pragma once

#include "core/vo/BaseVO.h"

namespace core {

// The generic event payload: one untyped data value, held by reference.
class EventDataVO : public BaseVO {
public:
    explicit EventDataVO(platform::Value data = platform::Value(nullptr)) : _data(std::move(data)) {}

    const platform::Value& data() const { return _data; }

    void cleanUp() override {
        _data = platform::Value(nullptr);
        BaseVO::cleanUp();
    }

protected:
    platform::Value _data;
};

}  // namespace core
