#pragma once

#include "bingo/core/commands/BingoCommand.h"
#include "core/ns/nsVOSetter.h"

namespace platform {
class Value;
}

namespace bingo {

// Shows the update prompt of the parameter "upgrade_popup" above the splash. Closing a suggested
// update, or taking its button, goes on with start-up (the button also opens the store page);
// any other update can only be answered with the button, which opens the store page and stops
// start-up. A prompt that is not a JSON object is skipped and start-up goes on.
class CmdAppUpdatePopup : public BingoCommand, protected core::nsVOSetter::Open {
public:
    void execute() override;

private:
    void popupCallback(int button);
    void continueStartup();

    platform::Callback _continue;
    bool _suggest = false;
};

}  // namespace bingo
