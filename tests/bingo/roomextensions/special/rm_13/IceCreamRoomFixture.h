#pragma once

#include "bingo/roomextensions/special/rm_13/SplRoom13CardMediator.h"
#include "bingo/roomextensions/special/rm_13/SplRoom13CardView.h"
#include "bingo/roomextensions/special/rm_13/SplRoom13RoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"
#include "rules/special/IceCreamRules.h"

namespace bingo::testing {

// The ice-cream room entered with its own configuration and art, its game-server room's "extra"
// as given (the room's target), its cards bound to the room's own card mediator.
class IceCreamRoomFixture : public ThemedRoomFixture<SplRoom13RoomModel, SplRoom13CardView, CellView,
                                                     SplRoom13CardMediator, IceCreamRules::CUPS, IceCreamRules::ROWS> {
protected:
    void setUpIceCreamRoom(int scale = 1, const platform::Value& extra = platform::Value(R"({"req_cone":3})")) {
        setUpRoom("rm_13", "ast_rm_13", "room_17_special", scale);
        if (!extra.isUndefined()) room->xmlSFSData().set("extra", extra);
    }

    // A card whose five cups have these sizes, marks in daub order.
    static platform::Value cupsRecord(const std::vector<int>& sizes, const std::vector<int>& marks = {}) {
        std::vector<int> set1(IceCreamRules::CELLS, 0);
        for (std::size_t i = 0; i < sizes.size() && i < set1.size(); ++i)
            set1[i] = sizes[i];
        auto record = themedRecord(marks);
        record.set("bhid_set1", list(set1));
        return record;
    }

    // The label each cup rests on.
    static std::vector<std::string> labels(const std::shared_ptr<SplRoom13CardView>& card) {
        std::vector<std::string> out;
        for (int i = 0; i < IceCreamRules::CUPS; ++i)
            out.push_back(card->cup(i) ? card->cup(i)->currentFrameLabel().value_or("-") : "(none)");
        return out;
    }

    bool settled(const std::shared_ptr<SplRoom13CardView>& card) {
        return until([&] {
            for (int i = 0; i < IceCreamRules::CUPS; ++i)
                if (card->filling(i)) return false;
            return true;
        });
    }
};

}  // namespace bingo::testing
