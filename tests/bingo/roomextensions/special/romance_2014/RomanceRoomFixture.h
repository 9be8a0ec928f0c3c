#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCardMediator.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCardView.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCellMediator.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCellView.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceRoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"

namespace bingo::testing {

// The romance room entered with its own configuration and art (optionally changed by the test),
// its card view and mediators bound. Card numbers: cell id k (column k / 4, row k % 4) holds
// (k / 4) x 15 + k % 4 + 1.
class RomanceRoomFixture
    : public ThemedRoomFixture<SplRoom2014RomanceRoomModel, SplRoom2014RomanceCardView, SplRoom2014RomanceCellView,
                               SplRoom2014RomanceCardMediator, 5, 4, SplRoom2014RomanceCellMediator> {
protected:
    void setUpRoom(const std::function<void(platform::Value&)>& changeConfig = {}, int scale = 1) {
        setUpRoomFrom("romance_2014", "92",
                      *platform::Json::parse(R"({"id": "24", "sfs_infs": {"sfs_inf": {"sfs_id": "room_24_special",
                       "no_cols": 5, "no_rows": 4, "xp": 3}}})"),
                      scale, changeConfig);
    }

    // A card record with its marks in daub order; a finished card when won. The room keeps
    // nothing hidden; the sets come all zero, as the servers deal them.
    static platform::Value cardRecord(const std::vector<int>& marks = {}, bool won = false) {
        return themedRecord(marks, !won);
    }

    double cardX(unsigned index) const override { return 20 + 300.0 * (index % 3); }

    // Takes the cards joined so far off the stage, so that the next ones take the taps.
    void clearStage() {
        for (auto& card : cards)
            if (card->parent()) card->parent()->removeChild(card);
    }
};

}  // namespace bingo::testing
