#pragma once

#include <string>
#include <vector>

#include "bingo/commands/room/VoiceSet.h"
#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Fetches the first room's voice files ahead of time, once, in batches of five, on builds that
// are not the device build.
class CmdGmCacheRoomSounds : public BingoCommand {
public:
    static constexpr const char* KEY_CACHED = "roomSoundsCached";
    static constexpr std::size_t BATCH = 5;

    // The names in the order built: the round's sounds, then "b1" to "o75".
    static std::vector<std::string> soundNames();

    void execute() override;

private:
    void loadBatch();

    std::vector<std::string> _names;
    VoiceSet _voices;
};

}  // namespace bingo
