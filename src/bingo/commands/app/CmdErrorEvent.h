#pragma once

#include <memory>

#include "bingo/core/commands/BingoCommand.h"
#include "core/ns/nsVOSetter.h"

namespace platform {
class Value;
namespace display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace display
}  // namespace platform

namespace bingo {

class PopupVOGeneric;

// Turns a remoting fault, a lost game-server link or a failed download into its record and a
// one-button popup; the button reloads the app or reconnects the link.
class CmdErrorEvent : public BingoCommand, protected core::nsVOSetter::Open {
public:
    struct Outcome {
        std::string title, body, button;
        bool immediate = true;
        bool reconnect = false;
        std::string loggerName, errorType, errorMessage;
        std::string errorId, recordData;
        bool isFatal = true;
    };
    // What an error of that kind and data produces; an unknown kind produces an empty title.
    static Outcome outcomeOf(int kind, const platform::Value& data, double nowMs);

    void execute() override;

private:
    // The splash while it is still up, else none.
    std::shared_ptr<platform::display::DisplayObject> splashOnScreen() const;
    void showOverSplash(const std::shared_ptr<PopupVOGeneric>& vo,
                        platform::display::DisplayObjectContainer* splashParent, bool immediate);
};

}  // namespace bingo
