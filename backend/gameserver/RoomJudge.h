#pragma once

#include <random>
#include <string>
#include <vector>

#include "backend/gameserver/PlayerLedger.h"
#include "backend/gameserver/ServerCard.h"
#include "platform/value/Value.h"

namespace backend {

// The game server's side of one room: it deals the room's hidden sets with each card and judges
// the room's messages against them and the numbers called, so a client can mark and win nothing
// its card does not allow. An empty answer accepts; otherwise it is the reason. The defaults are
// a plain room's: nothing hidden, claims judged by the patterns, no special daubs or saves.
// Judges keep no state of their own (what a round settles lives on its cards), so one serves
// every room of its kind on every game thread.
class RoomJudge {
public:
    // What a judge reads of the room and the round besides the card and the message.
    struct Context {
        // The romance room's steps per figure or the plane room's cities from the room's
        // settings; -1 when they give none.
        int figureSteps = -1;
        // The target the other rooms read from their settings (the diver room's coins, the
        // ice-cream room's cups); -1 when none.
        int roomTarget = -1;
        // The player's collection of the room as the records kept it when the round was dealt,
        // for a judge that reads it; null when not known.
        const PlayerLedger::SavedCollection* savedCollection = nullptr;
        // The player's cards of the round; null when not known.
        const std::vector<ServerCard>* playerCards = nullptr;
        // The numbers called so far in the round, by the server's own count.
        int calledCount = 0;
    };

    // The target a room reads from its settings' "extra", and where the settings keep it.
    struct SettingsTarget {
        enum class Into { Nothing, FigureSteps, RoomTarget };
        Into into = Into::Nothing;
        // Below 1 when the settings give none.
        int (*read)(const platform::Value& extra) = nullptr;
        // Named in the log of a room whose settings lack it, with what such a room then does.
        const char* key = "";
        const char* without = "";
    };

    virtual ~RoomJudge() = default;

    virtual SettingsTarget settingsTarget() const { return {}; }
    // collectionLevel: the player's level in the room's collection, for rooms whose cards carry
    // a souvenir of it.
    virtual void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const;
    // Whether the room's cards are dealt by the player's collection level.
    virtual bool dealsByCollectionLevel() const { return false; }
    // Whether the room's claims read the player's saved collection (Context::savedCollection).
    virtual bool readsSavedCollection() const { return false; }
    // A player's daub ("rae11") the server accepted and marked; a room whose daubs set off its
    // special cells (the bomb room's bombs, the rocket) keeps what they set off.
    virtual void daubAccepted(ServerCard& card, int pos, const Context& context) const;
    // "rae28": a special cell's blast or flight marks the listed cells.
    virtual std::string judgeSpecialDaub(ServerCard& card, const platform::Value& params, const Context& context) const;
    // Whether the room judges a bingo claim itself rather than by the patterns.
    virtual bool judgesClaims() const { return false; }
    virtual std::string judgeClaim(const ServerCard& card, const platform::Value& params, const Context& context) const;
    // Keeps what an accepted claim settles on the card (the photo room's picture, the lights
    // room's gift), which wire gives back in the card object of a round joined again.
    virtual void claimAccepted(ServerCard& card, const platform::Value& params, const Context& context) const;
    virtual platform::Value wire(const ServerCard& card) const { return card.toWire(); }
    // The collection item a card's accepted claim wins when the card carries its own; empty
    // for the room's pattern item.
    virtual std::string itemOf(const ServerCard& card, const Context& context) const;
    // How many of the room's collection item a card's accepted claim wins.
    virtual int itemsWon(const ServerCard& card, const Context& context) const;
    // "rae32": a card's saved state (the bomb room's detonator, the rocket's cell).
    virtual std::string judgeSave(ServerCard& card, const platform::Value& params, const Context& context) const;

protected:
    // A message's whole number (finite, no fraction) into out; false for anything else.
    static bool wholeNumber(const platform::Value& value, int& out);
    // A list of whole numbers appended to out; false when it is no list or holds anything else.
    static bool wholeNumbers(const platform::Value& list, std::vector<int>& out);
};

}  // namespace backend
