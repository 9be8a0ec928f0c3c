#pragma once

#include "core/ns/nsVOSetter.h"
#include "core/vo/EventDataVO.h"

namespace core {

// The tick's payload: the client clock and the server clock after the tick (ms since the epoch,
// the server clock -1 while unset) and the ms since the previous tick (0 on the first).
class GameTimerVO : public EventDataVO {
public:
    double clientTime() const { return _clientTime; }
    double serverTime() const { return _serverTime; }
    double delta() const { return _delta; }

    void setClientTime(nsVOSetter, double value) { _clientTime = value; }
    void setServerTime(nsVOSetter, double value) { _serverTime = value; }
    void setDelta(nsVOSetter, double value) { _delta = value; }

private:
    double _clientTime = -1;
    double _serverTime = -1;
    double _delta = 0;
};

}  // namespace core
