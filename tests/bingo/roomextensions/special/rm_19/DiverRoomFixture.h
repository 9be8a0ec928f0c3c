#pragma once

#include <numeric>

#include "bingo/roomextensions/special/rm_19/SplRoom19CardMediator.h"
#include "bingo/roomextensions/special/rm_19/SplRoom19CardView.h"
#include "bingo/roomextensions/special/rm_19/SplRoom19CellView.h"
#include "bingo/roomextensions/special/rm_19/SplRoom19Collection.h"
#include "bingo/roomextensions/special/rm_19/SplRoom19RoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/DiverRoomRules.h"

namespace bingo::testing {

// The diver room entered with its own configuration and art, its 4 x 5 cards bound to the
// room's own card mediator, the player in an active game. Cell id k (column k / 5, row k % 5)
// holds (k / 5) x 15 + k % 5 + 1.
class DiverRoomFixture
    : public ThemedRoomFixture<SplRoom19RoomModel, SplRoom19CardView, SplRoom19CellView, SplRoom19CardMediator,
                               DiverRoomRules::COLUMNS, DiverRoomRules::ROWS> {
protected:
    using R = DiverRoomRules;

    // extra: the settings' "extra" text, none when empty.
    void setUpDiverRoom(const std::string& extra = R"({"req_coins":12})", int scale = 1) {
        setUpRoom("rm_19", "1019", "room_19_special", scale);
        if (!extra.empty()) setExtra(extra);
        setInGame(true);
    }

    // The room settings' "extra" text the cards joined from now on read.
    void setExtra(const std::string& extra) { room->xmlSFSData().set("extra", extra); }

    void setInGame(bool on) { room->setUserActiveGameStatus(ModelKeys::model(), on); }

    // Every cell one coin but those given (cell id -> value).
    static std::vector<int> items(std::initializer_list<std::pair<int, int>> cells, int rest = 1) {
        std::vector<int> out(R::CELLS, rest);
        for (const auto& [cell, value] : cells)
            out[static_cast<std::size_t>(cell)] = value;
        return out;
    }

    static platform::Value diverRecord(const std::vector<int>& values, int start, const std::vector<int>& marks = {},
                                       bool active = true) {
        auto record = themedRecord(marks, active);
        record.set("bhid_set1", list(values));
        record.set("bhid_set2", list({start}));
        return record;
    }

    double cardX(unsigned index) const override { return 20 + 330 * index; }

    // Taps the cells in turn, each once the card's last reveal has ended.
    void playLive(const std::shared_ptr<SplRoom19CardView>& card, const std::vector<int>& marks) {
        for (int id : marks) {
            if (card->bingoMade()) return;
            ASSERT_TRUE(until([&] { return !card->revealing() || card->bingoMade(); }));
            if (card->bingoMade()) return;
            callAndTap(card, id);
        }
        ASSERT_TRUE(until([&] { return !card->revealing() || card->bingoMade(); }));
    }

    std::size_t claims() const { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(); }

    // The collection popup as its mediator fills it. Levels: [mandatory, player's count, reward,
    // required].
    std::shared_ptr<OpenedPopup<SplRoom19Collection>> openPearls(int level, int added,
                                                                 const std::vector<std::array<int, 4>>& levels,
                                                                 bool completed = false, bool claimed = false) {
        return openCollection<SplRoom19Collection>(level, levels[static_cast<std::size_t>(level - 1)][1], added, levels,
                                                   completed, claimed);
    }
};

}  // namespace bingo::testing
