#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bingo/commands/room/RoundMarks.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CardMediator.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CardView.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CellMediator.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07RoomModel.h"
#include "bingo/view/room/card/CardFixture.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/sound/SoundPlayEvent.h"

namespace bingo::testing {

// The bomb room entered with its own configuration and art: the room's art library answers the
// room model's load, its classes make the cards, and its mediators bind them. Card numbers are
// laid out so that cell id k holds (k / 5) x 15 + k % 5 + 1.
class BombRoomFixture : public CardFixture {
protected:
    static int numberAt(int id) { return (id / 5) * 15 + id % 5 + 1; }

    void SetUp() override { setUpBombRoom(1); }

    void setUpBombRoom(int scale) {
        setUpAt(scale);
        const std::string suffix = scale == 2 ? "_2x" : "";
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/rm_07.json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto library = platform::art::ArtLibraryReader::read(text, &error);
        ASSERT_TRUE(library) << error;
        space.define(library);
        context->eventDispatcher()->addEventListener(
            core::LoadAssetEvent::LOAD_CLASSES, [this, suffix](platform::events::Event& e) {
                auto request = static_cast<core::LoadAssetEvent&>(e).request();
                auto vo = std::dynamic_pointer_cast<core::AssetClassesLoaderVO>(request->subVO);
                if (!vo || vo->file != "203") return;
                auto classes = platform::Value::array();
                for (const auto& name : vo->linkageNames) {
                    auto cls = space.getDefinition(name + suffix);
                    classes.push(cls ? platform::Value::native(cls) : platform::Value(nullptr));
                }
                request->loadCallback.call({platform::Value(nullptr), classes, request->data});
            });
        context->eventDispatcher()->addEventListener(core::SoundPlayEvent::PLAY, [this](platform::events::Event& e) {
            if (auto* sound = dynamic_cast<core::SoundPlayEvent*>(&e)) sounds.push_back(sound->id());
        });
        std::ifstream cfg(std::string(BINGO_SOURCE_DIR) + "/assets/rooms/rm_07.json");
        config = *platform::Json::parse(std::string{std::istreambuf_iterator<char>(cfg), {}});
        room->cleanUp();
        injector().unmap<RoomModel>();
        injector().mapClass(platform::mvc::ClassRef::of<RoomModel>(),
                            platform::mvc::ClassRef::of<SplRoom07RoomModel>());
        room = injector().getInstance<RoomModel>();
        injector().unmap<RoomModel>();
        room->mapModels(injector());
        injector().mapValue(room);
        room->init("room_7_special", *platform::Json::parse(R"({"id": "7", "name": "Treasure Walk", "sfs_infs":
            {"sfs_inf": {"sfs_id": "room_7_special", "xp": 3, "extra": "{\"walkers\":2,\"path\":\"zigzag\"}"}}})"),
                   config);
        ASSERT_EQ(room->loadedClasses().size(), 14u);
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom07CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom07CardMediator>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom07CellView>(),
                                        platform::mvc::ClassRef::of<SplRoom07CellMediator>());
        RoundMarks::setRoundActive(injector(), true);
    }

    // A card record of this room: bombs by cell id, marks in daub order, detonator values.
    static platform::Value cardRecord(const std::map<int, int>& bombs, const std::vector<int>& marks = {},
                                      const std::map<int, int>& detonators = {}, int cells = 25) {
        auto record = platform::Value::object();
        record.set("id", 0);
        record.set("item_id", 0);
        record.set("bingo_cnt", 0);
        record.set("active", 1);
        record.set("rank", -1);
        auto numbers = platform::Value::array(), set1 = platform::Value::array(), set2 = platform::Value::array();
        for (int id = 0; id < 25; ++id) {
            numbers.push(numberAt(id));
            if (id < cells) set1.push(bombs.count(id) ? bombs.at(id) : 0);
            set2.push(detonators.count(id) ? detonators.at(id) : 0);
        }
        record.set("card_nums", numbers);
        record.set("bhid_set1", set1);
        record.set("bhid_set2", set2);
        auto seq = platform::Value::array(), values = platform::Value::array();
        for (int id : marks) {
            seq.push(id);
            values.push(numberAt(id));
        }
        record.set("mark_seques", seq);
        record.set("mark_values", values);
        record.set("all_booster", platform::Value::array());
        return record;
    }

    // Joins a round with one card of the record, called numbers first, its view on stage.
    std::shared_ptr<SplRoom07CardView> joinCard(const platform::Value& record, const std::vector<int>& called = {}) {
        auto cards = platform::Value::object();
        cards.set("0", record);
        auto key = ModelKeys::model();
        auto records = CardRecord::joinedCards(cards, 5, 5);
        EXPECT_TRUE(room->addCard(key, 0, records[0]));
        for (int n : called)
            room->setNewNumberCall(key, n);
        auto view = std::make_shared<SplRoom07CardView>();
        view->init(room, pool, room->cards()[0]);
        view->setX(20);
        view->setY(60);
        root->addChild(view);
        this->cards.push_back(view);
        return view;
    }

    // A number drawn by the game server.
    void draw(int number) {
        call(number);
        reply(core::BingoSFSEvent::NUMBER_DRAW, "{\"new_number\": " + std::to_string(number) + "}");
    }
    void callAndTap(const std::shared_ptr<CardView>& card, int cellId) {
        call(numberAt(cellId));
        tap(card, numberAt(cellId));
    }
    std::size_t soundCount(const std::string& id) const {
        return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), id));
    }
    static std::vector<int> ints(const platform::Value& list) {
        std::vector<int> out;
        for (const auto& v : list.elements())
            out.push_back(v.toInt());
        return out;
    }

    platform::Value config;
    std::vector<std::string> sounds;
};

}  // namespace bingo::testing
