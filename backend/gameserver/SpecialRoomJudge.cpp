/*
 * Routes each step of a special room's card to that room's judge: the deal, special daubs, saves,
 * the claim, the item and the prize count. The bomb room's deal, daubs and saves and the romance
 * room's claim are worked out here instead. The judging calls return an empty string to accept and
 * a reason to refuse. What must last between calls lives on the card: judgeSave notes a detonator
 * in the second hidden set, and judgeSpecialDaub later reads it.
 */
#include "backend/gameserver/SpecialRoomJudge.h"

#include "backend/gameserver/GemRoomJudge.h"

#include <algorithm>
#include <cmath>

#include "backend/gameserver/BasketRoomJudge.h"
#include "backend/gameserver/CrackRoomJudge.h"
#include "backend/gameserver/DiceMatchRoomJudge.h"
#include "backend/gameserver/DigBlocksRoomJudge.h"
#include "backend/gameserver/DiverRoomJudge.h"
#include "backend/gameserver/GiftConveyorRoomJudge.h"
#include "backend/gameserver/IceCreamRoomJudge.h"
#include "backend/gameserver/LightsRoomJudge.h"
#include "backend/gameserver/NutRoomJudge.h"
#include "backend/gameserver/PathRoomJudge.h"
#include "backend/gameserver/PhotoRoomJudge.h"
#include "backend/gameserver/PlaneRoomJudge.h"
#include "backend/gameserver/PrinceRoomJudge.h"
#include "backend/gameserver/RocketRoomJudge.h"
#include "backend/gameserver/SlotReelsRoomJudge.h"
#include "backend/gameserver/XmasRoomJudge.h"
#include "rules/special/BasketRoomRules.h"
#include "rules/special/BombRoomRules.h"
#include "rules/special/DiverRoomRules.h"
#include "rules/special/GiftConveyorRules.h"
#include "rules/special/LightsRoomRules.h"
#include "rules/special/NutRoomRules.h"
#include "rules/special/PathRoomRules.h"
#include "rules/special/PhotoRoomRules.h"
#include "rules/special/PlaneRoomRules.h"
#include "rules/special/PrinceRoomRules.h"
#include "rules/special/RomanceRoomRules.h"
#include "rules/special/XmasRoomRules.h"

namespace backend {

namespace {

constexpr const char* BOMB_ROOM = "rm_07";

// Takes whole numbers only and leaves out untouched on failure: 7 passes, 7.5 and a string do not.
// The finite test is needed because infinity equals its own floor.
bool intParam(const platform::Value& params, const char* key, int& out) {
    const auto value = params.get(key);
    if (!value.isNumber() || !std::isfinite(value.toNumber()) || value.toNumber() != std::floor(value.toNumber()))
        return false;
    out = value.toInt();
    return true;
}

// Appends to out as it goes, so a refused list may leave its first values there: 3, 4.5 leaves 3
// and returns false.
bool intList(const platform::Value& list, std::vector<int>& out) {
    if (!list.isArray()) return false;
    for (const auto& v : list.elements()) {
        if (!v.isNumber() || v.toNumber() != std::floor(v.toNumber())) return false;
        out.push_back(v.toInt());
    }
    return true;
}

// A detonator of the card whose three draws have passed.
bool detonatorWentOff(const ServerCard& card, int calledCount) {
    for (int pos = 0; pos < card.cellCount(); ++pos) {
        // The second hidden set holds how many numbers had been called when the cell became a
        // detonator, and 0 for no detonator.
        const int madeAt = card.hidden2(pos);
        if (madeAt > 0 && bingo::BombRoomRules::drawsLeft(madeAt, calledCount) <= 0) return true;
    }
    return false;
}

}  // namespace

std::string SpecialRoomJudge::roomOf(const std::string& configAssetId) {
    if (configAssetId == "cfg_rm_03") return GemRoomJudge::ROOM;
    if (configAssetId == "cfg_rm_09") return bingo::PathRoomRules::MINER_ROOM;
    if (configAssetId == "cfg_rm_11") return bingo::PathRoomRules::GIFT_ROOM;
    if (configAssetId == bingo::RomanceRoomRules::CONFIG_ASSET) return bingo::RomanceRoomRules::ROOM;
    if (configAssetId == "cfg_rm_08") return DigBlocksRoomJudge::ROOM;
    if (configAssetId == "cfg_rm_14") return RocketRoomJudge::ROOM;
    if (configAssetId == bingo::DiverRoomRules::CONFIG_ASSET) return bingo::DiverRoomRules::ROOM;
    if (configAssetId == bingo::PhotoRoomRules::CONFIG_ASSET) return bingo::PhotoRoomRules::ROOM;
    if (configAssetId == bingo::PlaneRoomRules::CONFIG_ASSET) return bingo::PlaneRoomRules::ROOM;
    if (configAssetId == bingo::PrinceRoomRules::CONFIG_ASSET) return bingo::PrinceRoomRules::ROOM;
    if (configAssetId == "cfg_rm_04") return CrackRoomJudge::ROOM;
    if (configAssetId == "cfg_rm_06") return DiceMatchRoomJudge::ROOM;
    if (configAssetId == "cfg_rm_05") return SlotReelsRoomJudge::ROOM;
    if (configAssetId == "cfg_rm_13") return IceCreamRoomJudge::ROOM;
    if (configAssetId == bingo::XmasRoomRules::CONFIG_ASSET) return bingo::XmasRoomRules::ROOM;
    if (configAssetId == bingo::GiftConveyorRules::CONFIG_ASSET) return bingo::GiftConveyorRules::ROOM;
    if (configAssetId == bingo::LightsRoomRules::CONFIG_ASSET) return bingo::LightsRoomRules::ROOM;
    if (configAssetId == bingo::BasketRoomRules::CONFIG_ASSET) return bingo::BasketRoomRules::ROOM;
    if (configAssetId == bingo::NutRoomRules::CONFIG_ASSET) return bingo::NutRoomRules::ROOM;
    return configAssetId == "cfg_rm_07" ? BOMB_ROOM : std::string();
}

// Has to agree with deal, where only the plane room is handed the collection level; a new room
// dealt by level needs a change in both.
bool SpecialRoomJudge::dealsByCollectionLevel(const std::string& room) {
    return PlaneRoomJudge::handles(room);
}

// A room that no test matches falls through to the bomb test and leaves the card untouched, which
// is no failure: toWire then sends the plain blast cells.
void SpecialRoomJudge::deal(const std::string& room, ServerCard& card, std::mt19937& random, int collectionLevel) {
    if (PlaneRoomJudge::handles(room)) return PlaneRoomJudge::deal(card, random, collectionLevel);
    if (room == GemRoomJudge::ROOM) return GemRoomJudge::deal(card, random);
    if (PathRoomJudge::handles(room)) return PathRoomJudge::deal(room, card, random);
    if (DigBlocksRoomJudge::handles(room)) return DigBlocksRoomJudge::deal(card, random);
    if (RocketRoomJudge::handles(room)) return RocketRoomJudge::deal(card, random);
    if (DiverRoomJudge::handles(room)) return DiverRoomJudge::deal(card, random);
    if (PhotoRoomJudge::handles(room)) return PhotoRoomJudge::deal(card, random);
    if (CrackRoomJudge::handles(room)) return CrackRoomJudge::deal(card, random);
    if (DiceMatchRoomJudge::handles(room)) return DiceMatchRoomJudge::deal(card, random);
    if (SlotReelsRoomJudge::handles(room)) return SlotReelsRoomJudge::deal(card, random);
    if (IceCreamRoomJudge::handles(room)) return IceCreamRoomJudge::deal(card, random);
    if (XmasRoomJudge::handles(room)) return XmasRoomJudge::deal(card, random);
    if (GiftConveyorRoomJudge::handles(room)) return GiftConveyorRoomJudge::deal(card, random);
    if (LightsRoomJudge::handles(room)) return LightsRoomJudge::deal(card, random);
    if (BasketRoomJudge::handles(room)) return BasketRoomJudge::deal(card, random);
    if (NutRoomJudge::handles(room)) return NutRoomJudge::deal(card, random);
    // A bomb card of another size gets no hidden sets, which makes judgeSpecialDaub and judgeSave
    // refuse it later.
    if (room != BOMB_ROOM || card.cellCount() != bingo::BombRoomRules::CELLS) return;
    // The second set starts as a zero for every cell, not empty, because setHidden2 ignores
    // positions past its end and judgeSave could then arm nothing.
    card.setHiddenSets(bingo::BombRoomRules::dealBombs(random), std::vector<int>(card.cellCount(), 0));
}

// For the bomb room, each check runs before the card is changed, so a refused blast leaves the
// bomb unspent and marks nothing.
std::string SpecialRoomJudge::judgeSpecialDaub(const std::string& room, ServerCard& card, const platform::Value& params,
                                               int calledCount) {
    if (room == GemRoomJudge::ROOM) return GemRoomJudge::judgeSpecialDaub(card, params);
    if (RocketRoomJudge::handles(room)) return RocketRoomJudge::judgeFlight(card, params);
    if (room != BOMB_ROOM || !card.hasHiddenSets()) return "the room has no special cells";
    if (!card.active()) return "the card has already won";
    int source = -1;
    std::vector<int> positions, sequence;
    if (!intParam(params, "valid_pos", source) || !card.validPos(source)) return "valid_pos is no cell";
    if (!intList(params.get("jsdbdPos"), positions) || !intList(params.get("jsdbdSeq"), sequence) ||
        positions.size() != sequence.size() || positions.empty())
        return "jsdbdPos and jsdbdSeq are no matching lists";
    // The first hidden set gives the kind of bomb under the cell; the range test relies on the
    // bomb kinds being numbered in one run from ROW_BOMB to CROSS_BOMB.
    const int type = card.hidden1(source);
    if (type < bingo::BombRoomRules::ROW_BOMB || type > bingo::BombRoomRules::CROSS_BOMB)
        return "valid_pos holds no bomb";
    if (!card.isMarked(source)) return "the bomb was never daubed";
    if (card.isSpent(source)) return "the bomb has blasted already";
    // One detonator that has run out serves the whole card: it is neither tied to a bomb nor used
    // up, so each daubed bomb can blast after it.
    if (!detonatorWentOff(card, calledCount)) return "no detonator has gone off";
    // The reach comes from the rules for this bomb kind and cell. The report may list fewer cells
    // than that, and only those listed are marked.
    const auto reach = bingo::BombRoomRules::blastCells(type, source);
    for (int p : positions)
        if (std::find(reach.begin(), reach.end(), p) == reach.end()) return "a position lies outside the blast";
    card.spend(source);
    // mark ignores a cell marked before or listed twice, so a blast over daubed cells adds just
    // the new ones to the sequence.
    for (int p : positions)
        card.mark(p);
    return {};
}

// Must be kept in step with judgeClaim: a room added there needs its test here too, or it is
// reported as having no claim check.
bool SpecialRoomJudge::judgesClaims(const std::string& room) {
    return PathRoomJudge::handles(room) || DigBlocksRoomJudge::handles(room) || RocketRoomJudge::handles(room) ||
           DiverRoomJudge::handles(room) || PhotoRoomJudge::handles(room) || PlaneRoomJudge::handles(room) ||
           PrinceRoomJudge::handles(room) || CrackRoomJudge::handles(room) || DiceMatchRoomJudge::handles(room) ||
           SlotReelsRoomJudge::handles(room) || IceCreamRoomJudge::handles(room) || XmasRoomJudge::handles(room) ||
           GiftConveyorRoomJudge::handles(room) || LightsRoomJudge::handles(room) || BasketRoomJudge::handles(room) ||
           NutRoomJudge::handles(room) || room == bingo::RomanceRoomRules::ROOM;
}

// Each branch passes only what its judge takes: picture goes to the photo room, figureSteps to the
// plane and romance rooms, roomTarget to rooms such as the diver's and the nut's.
std::string SpecialRoomJudge::judgeClaim(const std::string& room, const ServerCard& card, const platform::Value& params,
                                         int figureSteps, int roomTarget, int picture) {
    if (DigBlocksRoomJudge::handles(room)) return DigBlocksRoomJudge::judgeClaim(card);
    if (DiverRoomJudge::handles(room)) return DiverRoomJudge::judgeClaim(card, roomTarget);
    if (PhotoRoomJudge::handles(room)) return PhotoRoomJudge::judgeClaim(card, params, picture);
    if (SlotReelsRoomJudge::handles(room)) return SlotReelsRoomJudge::judgeClaim(card);
    if (IceCreamRoomJudge::handles(room)) return IceCreamRoomJudge::judgeClaim(card, roomTarget);
    if (GiftConveyorRoomJudge::handles(room)) return GiftConveyorRoomJudge::judgeClaim(card, roomTarget);
    if (LightsRoomJudge::handles(room)) return LightsRoomJudge::judgeClaim(card, roomTarget);
    if (BasketRoomJudge::handles(room)) return BasketRoomJudge::judgeClaim(card, roomTarget);
    if (NutRoomJudge::handles(room)) return NutRoomJudge::judgeClaim(card, roomTarget);
    if (RocketRoomJudge::handles(room)) return RocketRoomJudge::judgeClaim(card);
    if (PlaneRoomJudge::handles(room)) return PlaneRoomJudge::judgeClaim(card, figureSteps);
    if (PrinceRoomJudge::handles(room)) return PrinceRoomJudge::judgeClaim(card);
    if (CrackRoomJudge::handles(room)) return CrackRoomJudge::judgeClaim(card);
    if (DiceMatchRoomJudge::handles(room)) return DiceMatchRoomJudge::judgeClaim(card);
    if (XmasRoomJudge::handles(room)) return XmasRoomJudge::judgeClaim(card);
    // Every room but romance that got this far goes to PathRoomJudge, even one it does not handle,
    // so a new room's branch belongs above this line.
    if (room != bingo::RomanceRoomRules::ROOM) return PathRoomJudge::judgeClaim(room, card, params);
    // Judged on the cells the server saw marked, whatever the claim lists.
    if (card.cellCount() != bingo::RomanceRoomRules::CELLS) return "the card is no romance card";
    if (figureSteps < 1) return "the room's settings give no steps per figure";
    const auto marked = [&card](int pos) { return card.isMarked(pos); };
    return bingo::RomanceRoomRules::bothArrived(marked, figureSteps) ? std::string()
                                                                     : "the figures have not both arrived";
}

// An empty string means the room brings no item. Only the nut room needs roomTarget; the others
// read the card alone.
std::string SpecialRoomJudge::itemOf(const std::string& room, const ServerCard& card, int roomTarget) {
    if (NutRoomJudge::handles(room)) return NutRoomJudge::itemOf(card, roomTarget);
    if (PlaneRoomJudge::handles(room)) return PlaneRoomJudge::itemOf(card);
    if (SlotReelsRoomJudge::handles(room)) return SlotReelsRoomJudge::itemOf(card);
    if (CrackRoomJudge::handles(room)) return CrackRoomJudge::itemOf(card);
    if (DiceMatchRoomJudge::handles(room)) return DiceMatchRoomJudge::itemOf(card);
    if (XmasRoomJudge::handles(room)) return XmasRoomJudge::itemOf(card);
    return RocketRoomJudge::handles(room) ? RocketRoomJudge::itemOf(card) : std::string();
}

// Kept apart from judgeClaim, which takes the card as const and so cannot store anything on it.
void SpecialRoomJudge::claimAccepted(const std::string& room, ServerCard& card, const platform::Value& params,
                                     int roomTarget) {
    if (PhotoRoomJudge::handles(room)) PhotoRoomJudge::keepPicture(card, params);
    if (LightsRoomJudge::handles(room)) LightsRoomJudge::claimAccepted(card, roomTarget);
}

// Adds the photo room's picture to the common card object only when it is above 0, so other cards
// go out without the frontEndData field.
platform::Value SpecialRoomJudge::wire(const std::string& room, const ServerCard& card) {
    auto out = card.toWire();
    if (PhotoRoomJudge::handles(room) && PhotoRoomJudge::picture(card) > 0)
        out.set("frontEndData", PhotoRoomJudge::picture(card));
    return out;
}

int SpecialRoomJudge::itemsWon(const std::string& room, const ServerCard& card, int roomTarget) {
    if (DiverRoomJudge::handles(room)) return DiverRoomJudge::pearlsWon(card, roomTarget);
    if (IceCreamRoomJudge::handles(room)) return IceCreamRoomJudge::scoopsWon(card);
    if (XmasRoomJudge::handles(room)) return XmasRoomJudge::moneyWon(card);
    if (LightsRoomJudge::handles(room)) return LightsRoomJudge::giftsWon(card, roomTarget);
    return DigBlocksRoomJudge::handles(room) ? DigBlocksRoomJudge::poundsWon(card) : 1;
}

// For the bomb room, saving turns a daubed plain cell into a detonator. The entry is not cleared
// afterwards, so a cell can be a detonator once.
std::string SpecialRoomJudge::judgeSave(const std::string& room, ServerCard& card, const platform::Value& params,
                                        int calledCount) {
    if (RocketRoomJudge::handles(room)) return RocketRoomJudge::judgeSave(card, params);
    if (room != BOMB_ROOM || !card.hasHiddenSets()) return "the room saves nothing";
    int pos = -1;
    if (!card.active()) return "the card has already won";
    if (!intParam(params, "pos", pos) || !card.validPos(pos)) return "pos is no cell";
    if (card.hidden1(pos) != bingo::BombRoomRules::REGULAR || !card.isMarked(pos)) return "pos is no daubed plain cell";
    if (card.hidden2(pos) > 0) return "the cell was a detonator already";
    // Only one detonator counts at a time; one that has run out has no draws left and does not
    // block the next.
    for (int other = 0; other < card.cellCount(); ++other) {
        const int madeAt = card.hidden2(other);
        if (madeAt > 0 && bingo::BombRoomRules::drawsLeft(madeAt, calledCount) > 0)
            return "another detonator is counting";
    }
    // A count of 0 would be stored as 0, which reads as no detonator, so a save before the first
    // call is refused.
    if (calledCount < 1) return "no number has been called";
    // Saved after 12 calls, the cell holds 12, and detonatorWentOff measures the draws from there.
    // toWire sends the value too, in bhid_set2.
    card.setHidden2(pos, calledCount);
    return {};
}

}  // namespace backend
