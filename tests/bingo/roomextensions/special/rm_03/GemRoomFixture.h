#pragma once

#include <map>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/rm_03/SplRoom03CardMediator.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03CardView.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03CellMediator.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03RoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"

namespace bingo::testing {

// The gem room entered with its own configuration and art: the room's art library answers the
// room model's load, its classes make the cards, and its mediators bind them. Card numbers are
// laid out so that cell id k holds (k / 5) x 15 + k % 5 + 1.
class GemRoomFixture : public ThemedRoomFixture<SplRoom03RoomModel, SplRoom03CardView, SplRoom03CellView,
                                                SplRoom03CardMediator, 5, 5, SplRoom03CellMediator> {
protected:
    void SetUp() override { setUpGemRoom(1); }

    void setUpGemRoom(int scale) {
        setUpRoomFrom("rm_03", "146", *platform::Json::parse(R"({"id": "13", "name": "Gem Blingo", "sfs_infs":
            {"sfs_inf": {"sfs_id": "room_13_special", "xp": 3}}})"),
                      scale);
        recordSounds();
        ASSERT_EQ(room->loadedClasses().size(), 6u);
    }

    // A card record of this room: gems by cell id (the first entries of the hidden set), marks in
    // daub order.
    static platform::Value cardRecord(const std::map<int, int>& gems, const std::vector<int>& marks = {},
                                      int entries = 25) {
        auto record = themedRecord(marks);
        std::vector<int> set1;
        for (int id = 0; id < entries; ++id)
            set1.push_back(gems.count(id) ? gems.at(id) : 0);
        record.set("bhid_set1", list(set1));
        return record;
    }

    // Joins a round with one card of the record, called numbers first, its view on stage.
    std::shared_ptr<SplRoom03CardView> joinCard(const platform::Value& record, const std::vector<int>& called = {}) {
        if (!addCardRecord(record, 0)) return nullptr;
        for (int n : called)
            room->setNewNumberCall(ModelKeys::model(), n);
        return showCard(0);
    }

    bool blastsEnd(const std::shared_ptr<SplRoom03CardView>& card) {
        return until([&card] { return card->blastsRunning() == 0; });
    }
};

}  // namespace bingo::testing
