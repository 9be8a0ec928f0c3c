#pragma once

#include <map>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/rm_07/SplRoom07CardMediator.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CardView.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CellMediator.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07RoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"

namespace bingo::testing {

// The bomb room entered with its own configuration and art: the room's art library answers the
// room model's load, its classes make the cards, and its mediators bind them. Card numbers are
// laid out so that cell id k holds (k / 5) x 15 + k % 5 + 1.
class BombRoomFixture : public ThemedRoomFixture<SplRoom07RoomModel, SplRoom07CardView, SplRoom07CellView,
                                                 SplRoom07CardMediator, 5, 5, SplRoom07CellMediator> {
protected:
    void SetUp() override { setUpBombRoom(1); }

    void setUpBombRoom(int scale) {
        setUpRoomFrom("rm_07", "203", *platform::Json::parse(R"({"id": "7", "name": "Treasure Walk", "sfs_infs":
            {"sfs_inf": {"sfs_id": "room_7_special", "xp": 3, "extra": "{\"walkers\":2,\"path\":\"zigzag\"}"}}})"),
                      scale);
        recordSounds();
        ASSERT_EQ(room->loadedClasses().size(), 14u);
    }

    // A card record of this room: bombs by cell id (the first cells of the hidden set), marks in
    // daub order, detonator values.
    static platform::Value cardRecord(const std::map<int, int>& bombs, const std::vector<int>& marks = {},
                                      const std::map<int, int>& detonators = {}, int cells = 25) {
        auto record = themedRecord(marks);
        std::vector<int> set1, set2;
        for (int id = 0; id < CELLS; ++id) {
            if (id < cells) set1.push_back(bombs.count(id) ? bombs.at(id) : 0);
            set2.push_back(detonators.count(id) ? detonators.at(id) : 0);
        }
        record.set("bhid_set1", list(set1));
        record.set("bhid_set2", list(set2));
        return record;
    }

    // Joins a round with one card of the record, called numbers first, its view on stage.
    std::shared_ptr<SplRoom07CardView> joinCard(const platform::Value& record, const std::vector<int>& called = {}) {
        if (!addCardRecord(record, 0)) return nullptr;
        for (int n : called)
            room->setNewNumberCall(ModelKeys::model(), n);
        return showCard(0);
    }

    // A number drawn by the game server.
    void draw(int number) {
        call(number);
        reply(core::BingoSFSEvent::NUMBER_DRAW, "{\"new_number\": " + std::to_string(number) + "}");
    }
};

}  // namespace bingo::testing
