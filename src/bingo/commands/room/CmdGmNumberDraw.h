#pragma once

#include <memory>

#include "bingo/commands/room/CmdRoom.h"
#include "bingo/vo/room/VONumberCalling.h"
#include "core/ns/nsModelSetter.h"
#include "core/ns/nsVOSetter.h"

namespace bingo {

// A drawn number of the running round goes to the ball caller, the chart and the room model.
// Numbers outside 1 to 75 are logged and dropped.
class CmdGmNumberDraw : public CmdRoom, private core::nsModelSetter::Open, private core::nsVOSetter::Open {
public:
    // The call of a number (letter, colour); null outside 1 to 75.
    static std::shared_ptr<VONumberCalling> callOf(int number);

protected:
    void run() override;
};

}  // namespace bingo
