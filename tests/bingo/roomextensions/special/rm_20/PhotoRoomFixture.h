#pragma once

#include "bingo/models/player/collection/RoomCollection.h"
#include "bingo/roomextensions/special/rm_20/SplRoom20CardMediator.h"
#include "bingo/roomextensions/special/rm_20/SplRoom20CardModel.h"
#include "bingo/roomextensions/special/rm_20/SplRoom20CardView.h"
#include "bingo/roomextensions/special/rm_20/SplRoom20CellView.h"
#include "bingo/roomextensions/special/rm_20/SplRoom20Collection.h"
#include "bingo/roomextensions/special/rm_20/SplRoom20RoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/PhotoRoomRules.h"

namespace bingo::testing {

// The photo room entered with its own configuration and art, its 4 x 5 cards bound to the room's
// own card mediator, the player in an active game, and the player's collection of the room at
// hand. Cell id k (column k / 5, row k % 5) holds (k / 5) x 15 + k % 5 + 1.
class PhotoRoomFixture
    : public ThemedRoomFixture<SplRoom20RoomModel, SplRoom20CardView, SplRoom20CellView, SplRoom20CardMediator, 4, 5> {
protected:
    using R = PhotoRoomRules;

    void setUpPhotoRoom(int scale = 1) {
        setUpRoom("rm_20", "1021", "room_21_special", scale);
        room->setUserActiveGameStatus(ModelKeys::model(), true);
        context->eventDispatcher()->addEventListener(core::AMFServerCallEvent::MAKE,
                                                     [this](platform::events::Event& e) {
                                                         auto& call = static_cast<core::AMFServerCallEvent&>(e);
                                                         calls.emplace_back(call.meta()->api(), call.param());
                                                     });
        collection = photoCollection(0);
    }

    // The order 30, 29, ..., 1: picture k + 1 of the player's pictures is 30 - k.
    static std::vector<int> reversedOrder() {
        std::vector<int> order;
        for (int p = R::PICTURES; p >= 1; --p)
            order.push_back(p);
        return order;
    }

    // The player's collection of the photo room: count pictures, the saved order (none when empty).
    static std::shared_ptr<RoomCollection> photoCollection(int count, const std::vector<int>& order = {}) {
        auto room = *platform::Json::parse(R"({"id": "21", "name_id": "1021", "has_coll": "1", "cinfos": {"cinfo":
            {"1": {"mast_level": 1, "rset_level": 0, "itm_map": {"1": "itm_1"}, "itm_info": {"1": 1},
                   "level_info": {"1": {"rwd_info": {"1": 3000}, "man_itm": 1, "itm_cnt": 30}}}}}})");
        auto record = platform::Value::object();
        record.set("room_id", "21");
        record.set("mst_count", 0);
        record.set("itm_1", count);
        if (!order.empty()) record.set("extra_data", platform::Json::stringify(list(order)));
        auto records = platform::Value::array();
        records.push(record);
        auto out = std::make_shared<RoomCollection>();
        out->initFrom(ModelKeys::model(), "21", room, "Say Cheese!", records, platform::Value::object());
        return out;
    }

    static platform::Value photoRecord(int threshold, const std::vector<int>& marks = {}, bool active = true,
                                       int stored = 0) {
        auto record = themedRecord(marks, active);
        if (stored > 0) record.set("frontEndData", stored);
        std::vector<int> set1(R::CELLS, 0);
        set1[0] = threshold;
        record.set("bhid_set1", list(set1));
        return record;
    }

    double cardX(unsigned index) const override { return 20 + 330 * index; }
    void prepareCard(SplRoom20CardView& view) override { view.setRoomCollection(collection); }

    // Taps the cells in turn, each once the card takes taps again, then waits for the shots.
    void shootLive(const std::shared_ptr<SplRoom20CardView>& card, const std::vector<int>& marks) {
        for (int id : marks) {
            ASSERT_TRUE(until([&] { return card->inputOn() || card->photoTaken(); }));
            if (card->photoTaken()) return;
            callAndTap(card, id);
        }
        ASSERT_TRUE(until([&] { return !card->shooting() || card->photoTaken(); }));
    }

    std::vector<platform::Value> claimsSent() const { return sent(core::SFSProConstants::AEVT_CHCk_BNGO); }
    std::size_t saves() const {
        std::size_t n = 0;
        for (const auto& [api, params] : calls)
            n += api == "Collections.saveExtra";
        return n;
    }

    std::shared_ptr<RoomCollection> collection;
    std::vector<std::pair<std::string, platform::Value>> calls;
};

}  // namespace bingo::testing
