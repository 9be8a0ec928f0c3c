#pragma once

namespace bingo {

// Event types of the local game server on the context bus.
struct OfflineSFSEvent {
    // The round's summary went out; the manager ends the round. No payload.
    static constexpr const char* END_GAME = "OfflineSFSEvent.endGame";
};

}  // namespace bingo
