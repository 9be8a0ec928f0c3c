#pragma once

#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_16/SplRoom16CardMediator.h"
#include "bingo/roomextensions/special/rm_16/SplRoom16CardView.h"
#include "bingo/roomextensions/special/rm_16/SplRoom16CellView.h"
#include "bingo/roomextensions/special/rm_16/SplRoom16Collection.h"
#include "bingo/roomextensions/special/rm_16/SplRoom16RoomModel.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/BasketRoomRules.h"

namespace bingo::testing {

// The gems-and-baskets room entered with its own configuration and art, its cards bound to the
// room's own card mediator and the player in an active game. Cell id k (column k / 5, row k % 5)
// holds (k / 5) x 15 + k % 5 + 1. The cards: column 0 a basket at row 0 and gems at rows 1-4;
// column 1 gems at rows 0-2 and a basket at row 3; column 2 a basket at row 4 and one gem at row 0.
class BasketRoomFixture : public WalkerRoomFixture<SplRoom16RoomModel, SplRoom16CardView, SplRoom16CellView> {
protected:
    using R = BasketRoomRules;

    void setUpBasketRoom(int target = 2, int scale = 1) {
        setUpRoom("rm_16", "1028", "room_28_special", scale,
                  target < 0 ? std::string() : R"({"req_basket":)" + std::to_string(target) + "}");
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<SplRoom16CardView>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom16CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom16CardMediator>());
        setInGame(true);
    }

    void setInGame(bool on) { room->setUserActiveGameStatus(ModelKeys::model(), on); }

    static std::vector<int> values() {
        std::vector<int> out(R::CELLS, R::NONE);
        out[0] = R::BASKET;
        for (int r = 1; r <= 4; ++r)
            out[static_cast<std::size_t>(r)] = r;
        out[5] = 1;
        out[6] = 2;
        out[7] = 3;
        out[8] = R::BASKET;
        out[10] = 4;
        out[14] = R::BASKET;
        return out;
    }

    static platform::Value basketRecord(const std::vector<int>& marks = {}, bool active = true) {
        auto record = cardRecord(list(values()), list(std::vector<int>(R::CELLS, 0)), marks);
        record.set("bingo_cnt", active ? 0 : 1);
        record.set("active", active ? 1 : 0);
        record.set("rank", active ? -1 : 0);
        return record;
    }

    std::shared_ptr<SplRoom16CardView> joinBasketCard(const platform::Value& record, unsigned index = 0) {
        auto card = joinCard(record, index);
        card->setX(20 + 300 * (index % 2));
        return card;
    }

    std::size_t claims() const { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(); }
};

}  // namespace bingo::testing
