#pragma once

#include <memory>

#include "bingo/core/commands/BingoCommand.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/room/RoomView.h"
#include "core/ns/nsViewSetter.h"

namespace bingo {

// Base of the room's screen commands: fetches the room model and the room view (null when not
// mapped), runs the subclass's work and ends.
class CmdRoom : public BingoCommand, protected core::nsViewSetter::Open {
public:
    void execute() override;

protected:
    virtual void run() = 0;
    // A new bare view of the class the room model holds under the key; null (logged) when the
    // class is unknown or is no view.
    std::shared_ptr<BingoView> makeView(const char* classKey) const;
    void trace(const std::string& message);

    std::shared_ptr<RoomModel> _model;
    std::shared_ptr<RoomView> _view;
};

}  // namespace bingo
