/*
 * Gives tests two constant tables of pairs, linkage first and class-pool key second, one for each
 * library. Both are read by iterating over them, and a vector keeps the written order, on which
 * the rule about the first entry depends.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bingo::testing {

// The linkages of the room library (asset 22) and of the buy-card library (asset 23) by class-pool
// key, as the application shell's library cache registers them; the first of each is its mark.
using RoomLibrary = std::vector<std::pair<std::string, std::string>>;

// The static inside an inline function is built on the first call and shared by every source file
// that includes this header, so the returned reference stays good for the whole test run.
inline const RoomLibrary& roomLibrary() {
    // Neither column can be worked out from the other: RsPC_Scrollbar_1_1024 goes with scrollbar1,
    // and RsPC_NumberCallingBalGlowBg, with one l, goes with numberCallingBallGlow. Both strings
    // have to be written out exactly.
    static const RoomLibrary table{{"RsPC_Card_1", "card"},
                                   {"RsPC_NumberCell_1", "numberCell"},
                                   {"RsPC_Dauber_1", "dauber"},
                                   {"RsPC_Scrollbar_1_1024", "scrollbar1"},
                                   {"RsPC_NumberCallingBalGlowBg", "numberCallingBallGlow"},
                                   {"RsPC_NumberCallingBallText", "numberCallingBallText"},
                                   {"RsPC_NumberCallingBall_blue", "numberCallingBallBlue"},
                                   {"RsPC_NumberCallingBall_green", "numberCallingBallGreen"},
                                   {"RsPC_NumberCallingBall_red", "numberCallingBallRed"},
                                   {"RsPC_NumberCallingBall_pink", "numberCallingBallPink"},
                                   {"RsPC_NumberCallingBall_yellow", "numberCallingBallYellow"},
                                   {"RsPC_GameRoomInfoLeft", "gameRoomInfo"},
                                   {"RsPC_GameWinnersChat", "gameChatAndWinners"},
                                   {"RsPC_GameWinnersChat_Winner", "gameWinnersSlot"},
                                   {"RsPC_GameRightButtons", "gameCollectionPatternButtons"},
                                   {"RsPC_GameNumberChart", "gameNumberChart"},
                                   {"RsPC_PowerupMeter_1", "gamePowerupMeter"},
                                   {"RsPC_NumberDaub_XPAnim_1", "gameCellXpFly"}};
    return table;
}

inline const RoomLibrary& buyCardLibrary() {
    // RsPC_BuyCard_1 has to stay in front, since the first pair is the mark; new pairs go after
    // it.
    static const RoomLibrary table{{"RsPC_BuyCard_1", "roomBuyCard"},
                                   {"RsPC_BuyCardMC1", "roomBuyCardState1"},
                                   {"RsPC_BuyCardMC2", "roomBuyCardState2"},
                                   {"RsPC_BuyCardSlot1", "roomBuyCardSlot"},
                                   {"RsPC_BuyCardSlot1_LockRibbon", "roomBuyCardSlotLockRibbon"}};
    return table;
}

}  // namespace bingo::testing
