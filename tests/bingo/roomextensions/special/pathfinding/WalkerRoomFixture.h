#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bingo/commands/room/RoundMarks.h"
#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardMediator.h"
#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardView.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "bingo/view/room/card/CardFixture.h"
#include "bingo/view/room/card/CellMediator.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/render/FrameRenderer.h"

namespace bingo::testing {

// A room's collection popup opened the way its mediator opens it, its art on stage at once.
template <typename PopupT>
class OpenedPopup : public PopupT {
public:
    void useLocale(std::shared_ptr<core::LocaleXML> locale) { this->_localeXML = std::move(locale); }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& art() const { return this->_display; }
    void markClosing() { this->_status = core::Popup::STATUS_CLOSING; }
    // The level's claim (the completion animation) is counted, not played.
    int completions = 0;

protected:
    void showCollectionComplete() override { ++completions; }
};

// A walker room entered with its own configuration and art: the room's library answers the room
// model's load, its classes make the cards and the walker-card mediators bind them. Card numbers
// are laid out so that cell id k holds (k / 5) x 15 + k % 5 + 1.
template <typename RoomModelT, typename CardViewT, typename CellViewT>
class WalkerRoomFixture : public CardFixture {
protected:
    static int numberAt(int id) { return (id / 5) * 15 + id % 5 + 1; }

    // extra: the JSON text of the room's "extra" (its targets), none when empty.
    void setUpRoom(const std::string& room, const std::string& assetId, const std::string& sfsId, int scale = 1,
                   const std::string& extra = "") {
        setUpAt(scale);
        const std::string suffix = scale == 2 ? "_2x" : "";
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/" + room + ".json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto library = platform::art::ArtLibraryReader::read(text, &error);
        ASSERT_TRUE(library) << error;
        space.define(library);
        context->eventDispatcher()->addEventListener(
            core::LoadAssetEvent::LOAD_CLASSES, [this, assetId, suffix](platform::events::Event& e) {
                auto request = static_cast<core::LoadAssetEvent&>(e).request();
                auto vo = std::dynamic_pointer_cast<core::AssetClassesLoaderVO>(request->subVO);
                if (!vo || vo->file != assetId) return;
                auto classes = platform::Value::array();
                for (const auto& name : vo->linkageNames) {
                    auto cls = space.getDefinition(name + suffix);
                    classes.push(cls ? platform::Value::native(cls) : platform::Value(nullptr));
                }
                request->loadCallback.call({platform::Value(nullptr), classes, request->data});
            });
        std::ifstream cfg(std::string(BINGO_SOURCE_DIR) + "/assets/rooms/" + room + ".json");
        config = *platform::Json::parse(std::string{std::istreambuf_iterator<char>(cfg), {}});
        room_ = room;
        this->room->cleanUp();
        injector().template unmap<RoomModel>();
        injector().mapClass(platform::mvc::ClassRef::of<RoomModel>(), platform::mvc::ClassRef::of<RoomModelT>());
        this->room = injector().template getInstance<RoomModel>();
        injector().template unmap<RoomModel>();
        this->room->mapModels(injector());
        injector().mapValue(this->room);
        auto settingsRoom =
            *platform::Json::parse(R"({"id": "9", "sfs_infs": {"sfs_inf": {"sfs_id": ")" + sfsId + R"(", "xp": 3}}})");
        if (!extra.empty()) settingsRoom.get("sfs_infs").get("sfs_inf").set("extra", extra);
        this->room->init(sfsId, settingsRoom, config);
        ASSERT_FALSE(this->room->loadedClasses().empty());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<CardViewT>(),
                                        platform::mvc::ClassRef::of<SplRoomPFCardMediator>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<CellViewT>(),
                                        platform::mvc::ClassRef::of<CellMediator>());
        RoundMarks::setRoundActive(injector(), true);
    }

    static platform::Value list(const std::vector<int>& values) {
        auto out = platform::Value::array();
        for (int v : values)
            out.push(v);
        return out;
    }

    // A card record: the hidden sets as given, marks in daub order.
    static platform::Value cardRecord(const platform::Value& set1, const platform::Value& set2,
                                      const std::vector<int>& marks = {}) {
        auto record = platform::Value::object();
        record.set("id", 0);
        record.set("item_id", 0);
        record.set("bingo_cnt", 0);
        record.set("active", 1);
        record.set("rank", -1);
        std::vector<int> numbers, values;
        for (int id = 0; id < 25; ++id)
            numbers.push_back(numberAt(id));
        for (int id : marks)
            values.push_back(numberAt(id));
        record.set("card_nums", list(numbers));
        if (!set1.isUndefined()) record.set("bhid_set1", set1);
        if (!set2.isUndefined()) record.set("bhid_set2", set2);
        record.set("mark_seques", list(marks));
        record.set("mark_values", list(values));
        record.set("all_booster", platform::Value::array());
        return record;
    }

    // Joins the round with the record as card index, its view on stage.
    template <typename ViewT = CardViewT>
    std::shared_ptr<ViewT> joinCard(const platform::Value& record, unsigned index = 0) {
        record.set("id", static_cast<int>(index));
        auto cards = platform::Value::object();
        cards.set(std::to_string(index), record);
        auto key = ModelKeys::model();
        auto records = CardRecord::joinedCards(cards, 5, 5);
        EXPECT_TRUE(room->addCard(key, index, records[0]));
        for (int id : ints(record.get("mark_seques")))
            call(numberAt(id));
        // Mediators bind by the view's own class: a test's own card class gets the room's too.
        const auto viewClass = platform::mvc::ClassRef::of<ViewT>();
        if (!context->mediatorMap()->hasMapping(viewClass))
            context->mediatorMap()->mapView(viewClass, platform::mvc::ClassRef::of<SplRoomPFCardMediator>());
        auto view = std::make_shared<ViewT>();
        view->init(room, pool, room->cards()[index]);
        view->setX(20);
        view->setY(60);
        root->addChild(view);
        this->cards.push_back(view);
        return view;
    }

    void callAndTap(const std::shared_ptr<CardView>& card, int cellId) {
        call(numberAt(cellId));
        tap(card, numberAt(cellId));
    }

    // Advances the virtual clock until the condition holds (false when it never does in 30 s).
    bool until(const std::function<bool()>& condition) {
        for (int step = 0; step < 600 && !condition(); ++step)
            host.advance(50);
        return condition();
    }

    static std::vector<int> ints(const platform::Value& values) {
        std::vector<int> out;
        for (const auto& v : values.elements())
            out.push_back(v.toInt());
        return out;
    }

    // The room's background behind the cards, as room entry puts it.
    void addBackground(const std::string& file, const std::string& cls) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/" + file + ".json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto library = platform::art::ArtLibraryReader::read(text, &error);
        ASSERT_TRUE(library) << error;
        space.define(library);
        auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            space.getDefinition(cls + "_2x")->create());
        ASSERT_TRUE(art);
        root->addChildAt(art->getChildByName("bg"), 0);
    }

    void shoot(const std::string& file) {
        platform::render::FrameRenderer renderer(1024 * artScale, 768 * artScale);
        renderer.renderFrame(*stage, nullptr, true);
        EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + file));
    }

    // The room's collection popup as its mediator fills it: the room's classes and configuration,
    // the locale, one item and the levels; its art shown on stage.
    template <typename PopupT>
    std::shared_ptr<OpenedPopup<PopupT>> openCollection(int level, int count, int added,
                                                        const std::vector<std::array<int, 4>>& levels,
                                                        bool completed = false, bool claimed = false) {
        const auto k = ModelKeys::vo();
        auto vo = std::make_shared<PopupVOCollection>(std::string("room"));
        auto classes = platform::Value::object();
        for (const auto& [key, cls] : room->loadedClasses())
            classes.set(key, cls);
        vo->loadedClasses = classes;
        vo->roomConfig = room->config();
        vo->setLevel(k, level);
        vo->setMaxLevel(k, static_cast<int>(levels.size()));
        vo->setCompleted(k, completed);
        vo->setClaimed(k, claimed);
        vo->setRewardQty(k, "+500");
        vo->setLevelsMasterData(k, levels);
        auto item = std::make_shared<PopupVOProfileCollectionItem>();
        item->count = count;
        vo->setItems(k, {item});
        if (added > 0) vo->recentlyAddedItems.set("1", added);
        auto popup = std::make_shared<OpenedPopup<PopupT>>();
        popup->useLocale(realLocale());
        popup->setRoomModel(room);
        popup->init(vo);
        root->addChild(popup);
        if (popup->art()) popup->art()->setVisible(true);
        popups.push_back(popup);
        return popup;
    }

    static std::shared_ptr<core::LocaleXML> realLocale() {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/locale/en.xml");
        auto locale = std::make_shared<core::LocaleXML>();
        locale->initialize(*platform::xml::XmlDocument::parse(
            std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
        return locale;
    }

    void TearDown() override {
        for (auto& popup : popups)
            popup->cleanUp();
        popups.clear();
        CardFixture::TearDown();
    }

    platform::Value config;
    std::string room_;
    std::vector<std::shared_ptr<PopupCollection>> popups;
};

}  // namespace bingo::testing
