#pragma once

#include "core/vo/EventDataVO.h"

namespace core {

// A game error: its type (TYPE_* of GameErrorEvent) and the data of the failure.
class EventVOGameError : public EventDataVO {
public:
    EventVOGameError(int type, platform::Value data) : EventDataVO(std::move(data)), _type(type) {}

    int type() const { return _type; }

private:
    int _type;
};

}  // namespace core
