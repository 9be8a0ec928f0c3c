#pragma once

#include <memory>
#include <optional>

#include "bingo/commands/room/VoiceSet.h"
#include "bingo/core/commands/BingoCommand.h"
#include "bingo/vo/room/VOPlayGameSound.h"
#include "platform/tween/Tween.h"

namespace bingo {

// Plays the names of one request from the open room's voice set, one after the other. A file
// that has not finished playing within the time-out ends the request.
class CmdGmPlaySounds : public BingoCommand {
public:
    static constexpr double FILE_TIMEOUT_SECONDS = 15;

    void execute() override;
    void cleanUp() override;

private:
    void playNext();
    void finished(std::size_t index);

    std::shared_ptr<VOPlayGameSound> _request;
    std::optional<VoiceSet> _voices;
    std::size_t _next = 0;
    platform::tween::TweenPtr _timeout;
};

}  // namespace bingo
