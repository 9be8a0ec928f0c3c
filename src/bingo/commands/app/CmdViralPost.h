#pragma once

#include <memory>

#include "bingo/core/commands/BingoCommand.h"
#include "platform/value/Value.h"

namespace platform::mvc {
class Injector;
}

namespace bingo {

// Hands a game post request (BingoViralEvent.POST) to the social connector as ViralPostEvent.POST,
// with a modifier that fills the game's own placeholders: the room's id and name, and the
// placeholders of the "victory" field. Room values that go into a link are percent-encoded;
// display texts keep their blanks. The command ends once the request is handed on; the
// requester's callback still runs when the connector is done.
class CmdViralPost : public BingoCommand {
public:
    void execute() override;

    // The game's placeholders filled into the connector's post data (the modifier).
    static platform::Value modifierFunction(platform::Value postData, const platform::Value& requestData,
                                            const std::shared_ptr<platform::mvc::Injector>& injector);
};

}  // namespace bingo
