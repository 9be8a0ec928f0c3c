#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bingo/commands/room/RoundMarks.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03CardMediator.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03CardView.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03CellMediator.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03RoomModel.h"
#include "bingo/view/room/card/CardFixture.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/sound/SoundPlayEvent.h"

namespace bingo::testing {

// The gem room entered with its own configuration and art: the room's art library answers the
// room model's load, its classes make the cards, and its mediators bind them. Card numbers are
// laid out so that cell id k holds (k / 5) x 15 + k % 5 + 1.
class GemRoomFixture : public CardFixture {
protected:
    static int numberAt(int id) { return (id / 5) * 15 + id % 5 + 1; }

    void SetUp() override { setUpGemRoom(1); }

    void setUpGemRoom(int scale) {
        setUpAt(scale);
        suffix = scale == 2 ? "_2x" : "";
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/rm_03.json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto library = platform::art::ArtLibraryReader::read(text, &error);
        ASSERT_TRUE(library) << error;
        space.define(library);
        context->eventDispatcher()->addEventListener(
            core::LoadAssetEvent::LOAD_CLASSES, [this](platform::events::Event& e) {
                auto request = static_cast<core::LoadAssetEvent&>(e).request();
                auto vo = std::dynamic_pointer_cast<core::AssetClassesLoaderVO>(request->subVO);
                if (!vo || vo->file != "146") return;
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
        std::ifstream cfg(std::string(BINGO_SOURCE_DIR) + "/assets/rooms/rm_03.json");
        config = *platform::Json::parse(std::string{std::istreambuf_iterator<char>(cfg), {}});
        room->cleanUp();
        injector().unmap<RoomModel>();
        injector().mapClass(platform::mvc::ClassRef::of<RoomModel>(),
                            platform::mvc::ClassRef::of<SplRoom03RoomModel>());
        room = injector().getInstance<RoomModel>();
        injector().unmap<RoomModel>();
        room->mapModels(injector());
        injector().mapValue(room);
        room->init("room_13_special", *platform::Json::parse(R"({"id": "13", "name": "Gem Blingo", "sfs_infs":
            {"sfs_inf": {"sfs_id": "room_13_special", "xp": 3}}})"),
                   config);
        ASSERT_EQ(room->loadedClasses().size(), 6u);
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom03CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom03CardMediator>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom03CellView>(),
                                        platform::mvc::ClassRef::of<SplRoom03CellMediator>());
        RoundMarks::setRoundActive(injector(), true);
    }

    // A card record of this room: gems by cell id, marks in daub order.
    static platform::Value cardRecord(const std::map<int, int>& gems, const std::vector<int>& marks = {},
                                      int entries = 25) {
        auto record = platform::Value::object();
        record.set("id", 0);
        record.set("item_id", 0);
        record.set("bingo_cnt", 0);
        record.set("active", 1);
        record.set("rank", -1);
        auto numbers = platform::Value::array(), set1 = platform::Value::array(), set2 = platform::Value::array();
        for (int id = 0; id < 25; ++id) {
            numbers.push(numberAt(id));
            set2.push(0);
        }
        for (int id = 0; id < entries; ++id)
            set1.push(gems.count(id) ? gems.at(id) : 0);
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
    std::shared_ptr<SplRoom03CardView> joinCard(const platform::Value& record, const std::vector<int>& called = {}) {
        auto records = platform::Value::object();
        records.set("0", record);
        auto key = ModelKeys::model();
        auto joined = CardRecord::joinedCards(records, 5, 5);
        EXPECT_TRUE(room->addCard(key, 0, joined[0]));
        for (int n : called)
            room->setNewNumberCall(key, n);
        auto view = std::make_shared<SplRoom03CardView>();
        view->init(room, pool, room->cards()[0]);
        view->setX(20);
        view->setY(60);
        root->addChild(view);
        cards.push_back(view);
        return view;
    }

    void callAndTap(const std::shared_ptr<CardView>& card, int cellId) {
        call(numberAt(cellId));
        tap(card, numberAt(cellId));
    }
    // Turns the virtual clock in small steps until the condition holds, for at most ten seconds.
    bool waitFor(const std::function<bool()>& done) {
        for (int waited = 0; waited < 10000 && !done(); waited += 50)
            host.advance(50);
        return done();
    }
    bool blastsEnd(const std::shared_ptr<SplRoom03CardView>& card) {
        return waitFor([&card] { return card->blastsRunning() == 0; });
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

    std::string suffix;
    platform::Value config;
    std::vector<std::string> sounds;
};

}  // namespace bingo::testing
