#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"
#include "platform/value/Value.h"

namespace backend {

// The game server's side of the special rooms that deal hidden sets: it deals them with each card
// and judges the room's special messages against them and the numbers called, so a client can
// mark nothing its card does not allow. An empty answer accepts; otherwise it is the reason.
class SpecialRoomJudge {
public:
    // The room package a settings room's "config" names ("cfg_rm_07" -> "rm_07"); empty for a
    // room this server deals nothing special for.
    static std::string roomOf(const std::string& configAssetId);

    // collectionLevel: the player's level in the room's collection, for rooms whose cards carry
    // a souvenir of it.
    static void deal(const std::string& room, ServerCard& card, std::mt19937& random, int collectionLevel = 1);
    // Whether the room's cards are dealt by the player's collection level.
    static bool dealsByCollectionLevel(const std::string& room);
    // "rae28": the blast of valid_pos marks the listed cells.
    static std::string judgeSpecialDaub(const std::string& room, ServerCard& card, const platform::Value& params,
                                        int calledCount);
    // Whether the room judges a bingo claim itself (by its route) rather than by the patterns.
    static bool judgesClaims(const std::string& room);
    // Empty when the claim holds; otherwise the reason. figureSteps: the romance room's steps per
    // figure or the plane room's cities from the room's settings (-1 when they give none);
    // roomTarget: the target of the other rooms that read one from their settings (the diver
    // room's coins, the ice-cream room's cups; -1 when none); picture: the photo room's next
    // picture of the player (0 when not known).
    static std::string judgeClaim(const std::string& room, const ServerCard& card, const platform::Value& params,
                                  int figureSteps = -1, int roomTarget = -1, int picture = 0);
    // Keeps what an accepted claim settles on the card (the photo room's picture, the lights
    // room's gift), and gives it back in the card object of a round joined again.
    static void claimAccepted(const std::string& room, ServerCard& card, const platform::Value& params,
                              int roomTarget = -1);
    static platform::Value wire(const std::string& room, const ServerCard& card);
    // The collection item a card's accepted claim wins when the card carries its own; empty
    // for the room's pattern item. roomTarget: as for judgeClaim.
    static std::string itemOf(const std::string& room, const ServerCard& card, int roomTarget = -1);
    // How many of the room's collection item a card's accepted claim wins.
    static int itemsWon(const std::string& room, const ServerCard& card, int roomTarget = -1);
    // "rae32": the bomb room saves a new detonator; the server stores its own count of calls.
    static std::string judgeSave(const std::string& room, ServerCard& card, const platform::Value& params,
                                 int calledCount);
};

}  // namespace backend
