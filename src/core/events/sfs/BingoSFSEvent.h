/*
 * Adds the room message types to the connector's base event. Construction is inherited unchanged,
 * so a missing payload becomes an empty EventDataVO here too.
 */
#pragma once

#include "core/events/sfs/SFSConnectorBaseEvent.h"

namespace core {

// One type per room-extension message the bingo connector handles; the payload is the message's.
class BingoSFSEvent : public SFSConnectorBaseEvent {
public:
    static constexpr const char* JOIN_GAME = "BingoSFSEvent.joinGame";
    static constexpr const char* NUMBER_DRAW = "BingoSFSEvent.numberDraw";
    // The string is spelled differently from the constant's name, as are the two beginning "acj"
    // below. Listen through the constants: a literal typed from the name would not match.
    static constexpr const char* GAME_SUMMARY = "BingoSFSEvent.gameSummamry";
    static constexpr const char* GAME_WINNER = "BingoSFSEvent.gameWinner";
    static constexpr const char* FINAL_COUNT_DOWN = "BingoSFSEvent.finalCountDown";
    static constexpr const char* ACK_BUY_CARD = "BingoSFSEvent.ackBuyCard";
    static constexpr const char* ACK_ROOM_JOIN = "BingoSFSEvent.acjRoomJoin";
    static constexpr const char* ACK_BINGO_CALL = "BingoSFSEvent.acjBingoCall";
    static constexpr const char* ACK_DAUB = "BingoSFSEvent.ackDaub";
    static constexpr const char* ACK_BOOSTER_USE = "BingoSFSEvent.ackBoosterUse";
    static constexpr const char* PUBLIC_MSG = "BingoSFSEvent.publicMsg";
    static constexpr const char* DEVICE_PUSH = "BingoSFSEvent.devicePush";

    using SFSConnectorBaseEvent::SFSConnectorBaseEvent;
};

}  // namespace core
