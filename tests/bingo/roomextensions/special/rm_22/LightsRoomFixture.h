#pragma once

#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_22/SplRoom22BingoAnim.h"
#include "bingo/roomextensions/special/rm_22/SplRoom22CardMediator.h"
#include "bingo/roomextensions/special/rm_22/SplRoom22CardModel.h"
#include "bingo/roomextensions/special/rm_22/SplRoom22CardView.h"
#include "bingo/roomextensions/special/rm_22/SplRoom22CellView.h"
#include "bingo/roomextensions/special/rm_22/SplRoom22Collection.h"
#include "bingo/roomextensions/special/rm_22/SplRoom22RoomModel.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/LightsRoomRules.h"

namespace bingo::testing {

// The lights room entered with its own configuration and art, its cards bound to the room's own
// card mediator and the player in an active game. Cell id k (column k / 5, row k % 5) holds
// (k / 5) x 15 + k % 5 + 1. The cards' colours: cells 0, 1 blue, 5 green, 10 pink, 15, 16 yellow,
// the rest (the centre among them) none.
class LightsRoomFixture : public WalkerRoomFixture<SplRoom22RoomModel, SplRoom22CardView, SplRoom22CellView> {
protected:
    using R = LightsRoomRules;

    void setUpLightsRoom(int target = 3, int scale = 1) {
        setUpRoom("rm_22", "1027", "room_27_special", scale,
                  target < 0 ? std::string() : R"({"req_light":)" + std::to_string(target) + "}");
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<SplRoom22CardView>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom22CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom22CardMediator>());
        setInGame(true);
    }

    void setInGame(bool on) { room->setUserActiveGameStatus(ModelKeys::model(), on); }

    static std::vector<int> colors() {
        std::vector<int> out(R::CELLS, R::NO_COLOR);
        out[0] = out[1] = R::COLOR_BLUE;
        out[5] = R::COLOR_GREEN;
        out[10] = R::COLOR_PINK;
        out[15] = out[16] = R::COLOR_YELLOW;
        return out;
    }

    static platform::Value lightsRecord(const std::vector<int>& marks = {}, bool active = true, int itemId = 0,
                                        const platform::Value& set1 = list(colors())) {
        auto record = cardRecord(set1, list(std::vector<int>(R::CELLS, 0)), marks);
        record.set("item_id", itemId);
        record.set("bingo_cnt", active ? 0 : 1);
        record.set("active", active ? 1 : 0);
        record.set("rank", active ? -1 : 0);
        return record;
    }

    std::shared_ptr<SplRoom22CardView> joinLightsCard(const platform::Value& record, unsigned index = 0) {
        auto card = joinCard(record, index);
        card->setX(20 + 300 * index);
        return card;
    }

    // Taps the cells in turn, each while the card takes taps.
    void daubLive(const std::shared_ptr<SplRoom22CardView>& card, const std::vector<int>& marks) {
        for (int id : marks) {
            if (!card->inputOn()) return;
            callAndTap(card, id);
        }
    }

    std::size_t claims() const { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(); }
};

}  // namespace bingo::testing
