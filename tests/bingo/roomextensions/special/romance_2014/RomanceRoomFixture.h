#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bingo/commands/room/RoundMarks.h"
#include "bingo/models/room/card/CardRecord.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCardMediator.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCardView.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCellMediator.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCellView.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceRoomModel.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "bingo/view/room/card/CardFixture.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/render/FrameRenderer.h"

namespace bingo::testing {

// The room's collection popup with its art on stage at once; a claim is counted, not played.
template <typename PopupT>
class ShownPopup : public PopupT {
public:
    const std::shared_ptr<platform::display::DisplayObjectContainer>& art() const { return this->_display; }
    int completions = 0;

protected:
    void showCollectionComplete() override { ++completions; }
};

// The romance room entered with its own configuration and art (optionally changed by the test),
// its card view and mediators bound. Card numbers: cell id k (column k / 4, row k % 4) holds
// (k / 4) x 15 + k % 4 + 1.
class RomanceRoomFixture : public CardFixture {
protected:
    static int numberAt(int id) { return (id / 4) * 15 + id % 4 + 1; }

    void setUpRoom(const std::function<void(platform::Value&)>& changeConfig = {}, int scale = 1) {
        setUpAt(scale);
        const std::string suffix = scale == 2 ? "_2x" : "";
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/romance_2014.json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto library = platform::art::ArtLibraryReader::read(text, &error);
        ASSERT_TRUE(library) << error;
        space.define(library);
        context->eventDispatcher()->addEventListener(
            core::LoadAssetEvent::LOAD_CLASSES, [this, suffix](platform::events::Event& e) {
                auto request = static_cast<core::LoadAssetEvent&>(e).request();
                auto vo = std::dynamic_pointer_cast<core::AssetClassesLoaderVO>(request->subVO);
                if (!vo || vo->file != "92") return;
                auto classes = platform::Value::array();
                for (const auto& name : vo->linkageNames) {
                    auto cls = space.getDefinition(name + suffix);
                    classes.push(cls ? platform::Value::native(cls) : platform::Value(nullptr));
                }
                request->loadCallback.call({platform::Value(nullptr), classes, request->data});
            });
        std::ifstream cfg(std::string(BINGO_SOURCE_DIR) + "/assets/rooms/romance_2014.json");
        config = *platform::Json::parse(std::string{std::istreambuf_iterator<char>(cfg), {}});
        if (changeConfig) changeConfig(config);
        room->cleanUp();
        injector().unmap<RoomModel>();
        injector().mapClass(platform::mvc::ClassRef::of<RoomModel>(),
                            platform::mvc::ClassRef::of<SplRoom2014RomanceRoomModel>());
        room = injector().getInstance<RoomModel>();
        injector().unmap<RoomModel>();
        room->mapModels(injector());
        injector().mapValue(room);
        room->init("room_24_special",
                   *platform::Json::parse(R"({"id": "24", "sfs_infs": {"sfs_inf": {"sfs_id": "room_24_special",
                       "no_cols": 5, "no_rows": 4, "xp": 3}}})"),
                   config);
        ASSERT_FALSE(room->loadedClasses().empty());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom2014RomanceCardView>(),
                                        platform::mvc::ClassRef::of<SplRoom2014RomanceCardMediator>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom2014RomanceCellView>(),
                                        platform::mvc::ClassRef::of<SplRoom2014RomanceCellMediator>());
        RoundMarks::setRoundActive(injector(), true);
    }

    static platform::Value list(const std::vector<int>& values) {
        auto out = platform::Value::array();
        for (int v : values)
            out.push(v);
        return out;
    }

    // A card record with its marks in daub order; a finished card when won.
    static platform::Value cardRecord(const std::vector<int>& marks = {}, bool won = false) {
        auto record = platform::Value::object();
        record.set("id", 0);
        record.set("item_id", 0);
        record.set("bingo_cnt", won ? 1 : 0);
        record.set("active", won ? 0 : 1);
        record.set("rank", won ? 0 : -1);
        std::vector<int> numbers, values;
        for (int id = 0; id < 20; ++id)
            numbers.push_back(numberAt(id));
        for (int id : marks)
            values.push_back(numberAt(id));
        record.set("card_nums", list(numbers));
        // The room keeps nothing hidden; the sets come all zero, as the servers deal them.
        record.set("bhid_set1", list(std::vector<int>(20, 0)));
        record.set("bhid_set2", list(std::vector<int>(20, 0)));
        record.set("mark_seques", list(marks));
        record.set("mark_values", list(values));
        record.set("all_booster", platform::Value::array());
        return record;
    }

    // Joins the round with the record as card index; its view on stage with its mediator.
    std::shared_ptr<SplRoom2014RomanceCardView> joinCard(const platform::Value& record, unsigned index = 0) {
        record.set("id", static_cast<int>(index));
        auto cards = platform::Value::object();
        cards.set(std::to_string(index), record);
        auto key = ModelKeys::model();
        auto records = CardRecord::joinedCards(cards, 5, 4);
        if (!room->addCard(key, index, records[0])) {
            ADD_FAILURE() << "the record makes no card";
            return nullptr;
        }
        for (const auto& v : record.get("mark_seques").elements())
            call(numberAt(v.toInt()));
        auto view = std::make_shared<SplRoom2014RomanceCardView>();
        view->init(room, pool, room->cards()[index]);
        view->setX(20 + 300.0 * (index % 3));
        view->setY(60);
        root->addChild(view);
        this->cards.push_back(view);
        return view;
    }

    // Takes the cards joined so far off the stage, so that the next ones take the taps.
    void clearStage() {
        for (auto& card : cards)
            if (card->parent()) card->parent()->removeChild(card);
    }

    void callAndTap(const std::shared_ptr<CardView>& card, int cellId) {
        call(numberAt(cellId));
        tap(card, numberAt(cellId));
    }

    bool until(const std::function<bool()>& condition) {
        for (int step = 0; step < 600 && !condition(); ++step)
            host.advance(50);
        return condition();
    }

    void shoot(const std::string& file) {
        platform::render::FrameRenderer renderer(1024 * artScale, 768 * artScale);
        renderer.renderFrame(*stage, nullptr, true);
        EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + file));
    }

    static std::shared_ptr<core::LocaleXML> realLocale() {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/locale/en.xml");
        auto locale = std::make_shared<core::LocaleXML>();
        locale->initialize(*platform::xml::XmlDocument::parse(
            std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
        return locale;
    }

    platform::Value config;
};

}  // namespace bingo::testing
