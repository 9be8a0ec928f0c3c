#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bingo/commands/room/RoundMarks.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "bingo/view/room/card/CardFixture.h"
#include "bingo/view/room/card/CellMediator.h"
#include "bingo/view/room/card/CellView.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/sound/SoundPlayEvent.h"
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

// A themed room entered with its own configuration and art: the room's library answers the room
// model's load, its classes make the cards of Columns x Rows cells, and the room's card and cell
// mediators bind them. Cell id k (column k / Rows, row k % Rows) holds (k / Rows) x 15 + k % Rows + 1.
template <typename RoomModelT, typename CardViewT, typename CellViewT, typename CardMediatorT, int Columns, int Rows,
          typename CellMediatorT = CellMediator>
class ThemedRoomFixture : public CardFixture {
protected:
    static constexpr int CELLS = Columns * Rows;
    static int numberAt(int id) { return (id / Rows) * 15 + id % Rows + 1; }

    // The game-server room of the settings: its id, sfs id and "extra" text (none when empty).
    static platform::Value settingsRoom(const std::string& sfsId, const std::string& extra = "",
                                        const std::string& id = "9") {
        auto out = *platform::Json::parse(R"({"id": ")" + id + R"(", "sfs_infs": {"sfs_inf": {"sfs_id": ")" + sfsId +
                                          R"(", "xp": 3}}})");
        if (!extra.empty()) out.get("sfs_infs").get("sfs_inf").set("extra", extra);
        return out;
    }

    // Enters the room of assets/rooms/ROOM.json whose art is assets/art/ROOM.json (asset id
    // assetId); extra: the JSON text of the room's "extra" (its targets), none when empty.
    void setUpRoom(const std::string& room, const std::string& assetId, const std::string& sfsId, int scale = 1,
                   const std::string& extra = "") {
        setUpRoomFrom(room, assetId, settingsRoom(sfsId, extra), scale);
    }

    // As setUpRoom with the settings' room given whole; changeConfig edits the configuration first.
    void setUpRoomFrom(const std::string& room, const std::string& assetId, const platform::Value& fromSettings,
                       int scale = 1, const std::function<void(platform::Value&)>& changeConfig = {}) {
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
        if (changeConfig) changeConfig(config);
        room_ = room;
        this->room->cleanUp();
        injector().template unmap<RoomModel>();
        injector().mapClass(platform::mvc::ClassRef::of<RoomModel>(), platform::mvc::ClassRef::of<RoomModelT>());
        this->room = injector().template getInstance<RoomModel>();
        injector().template unmap<RoomModel>();
        this->room->mapModels(injector());
        injector().mapValue(this->room);
        this->room->init(fromSettings.get("sfs_infs").get("sfs_inf").get("sfs_id").toString(), fromSettings, config);
        ASSERT_FALSE(this->room->loadedClasses().empty());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<CardViewT>(),
                                        platform::mvc::ClassRef::of<CardMediatorT>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<CellViewT>(),
                                        platform::mvc::ClassRef::of<CellMediatorT>());
        RoundMarks::setRoundActive(injector(), true);
    }

    // Records the ids of the sounds the room plays (soundCount).
    void recordSounds() {
        context->eventDispatcher()->addEventListener(core::SoundPlayEvent::PLAY, [this](platform::events::Event& e) {
            if (auto* sound = dynamic_cast<core::SoundPlayEvent*>(&e)) sounds.push_back(sound->id());
        });
    }
    std::size_t soundCount(const std::string& id) const {
        return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), id));
    }

    static platform::Value list(const std::vector<int>& values) {
        auto out = platform::Value::array();
        for (int v : values)
            out.push(v);
        return out;
    }
    static std::vector<int> ints(const platform::Value& values) {
        std::vector<int> out;
        for (const auto& v : values.elements())
            out.push_back(v.toInt());
        return out;
    }
    static platform::Value zeros() { return list(std::vector<int>(CELLS, 0)); }

    // A card record: marks in daub order, both hidden sets all zero (as the servers deal the sets a
    // room does not use); a finished card (its bingo made) when not active.
    static platform::Value themedRecord(const std::vector<int>& marks = {}, bool active = true, int itemId = 0) {
        auto record = platform::Value::object();
        record.set("id", 0);
        record.set("item_id", itemId);
        record.set("bingo_cnt", active ? 0 : 1);
        record.set("active", active ? 1 : 0);
        record.set("rank", active ? -1 : 0);
        std::vector<int> numbers, values;
        for (int id = 0; id < CELLS; ++id)
            numbers.push_back(numberAt(id));
        for (int id : marks)
            values.push_back(numberAt(id));
        record.set("card_nums", list(numbers));
        record.set("bhid_set1", zeros());
        record.set("bhid_set2", zeros());
        record.set("mark_seques", list(marks));
        record.set("mark_values", list(values));
        record.set("all_booster", platform::Value::array());
        return record;
    }

    // Puts the record in the round as card index; false (a failure) when it makes no card.
    bool addCardRecord(const platform::Value& record, unsigned index) {
        record.set("id", static_cast<int>(index));
        auto joined = platform::Value::object();
        joined.set(std::to_string(index), record);
        auto records = CardRecord::joinedCards(joined, Columns, Rows);
        if (records.empty() || !room->addCard(ModelKeys::model(), index, records[0])) {
            ADD_FAILURE() << "the record makes no card";
            return false;
        }
        return true;
    }

    // Card index's view at its place, on stage (where its mediator binds) unless offStage.
    template <typename ViewT = CardViewT>
    std::shared_ptr<ViewT> showCard(unsigned index, bool offStage = false) {
        // Mediators bind by the view's own class: a test's own card class gets the room's too.
        const auto viewClass = platform::mvc::ClassRef::of<ViewT>();
        if (!context->mediatorMap()->hasMapping(viewClass))
            context->mediatorMap()->mapView(viewClass, platform::mvc::ClassRef::of<CardMediatorT>());
        auto view = std::make_shared<ViewT>();
        prepareCard(*view);
        view->init(room, pool, room->cards()[index]);
        view->setX(cardX(index));
        view->setY(60);
        if (!offStage) root->addChild(view);
        this->cards.push_back(view);
        return view;
    }

    // Joins the round with the record as card index, its marks' numbers called, its view shown.
    template <typename ViewT = CardViewT>
    std::shared_ptr<ViewT> joinCard(const platform::Value& record, unsigned index = 0, bool offStage = false) {
        if (!addCardRecord(record, index)) return nullptr;
        for (int id : ints(record.get("mark_seques")))
            call(numberAt(id));
        return showCard<ViewT>(index, offStage);
    }

    // Where card index stands; what the view needs before its init.
    virtual double cardX(unsigned /*index*/) const { return 20; }
    virtual void prepareCard(CardViewT& /*view*/) {}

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

    // How a cell reads on a rendered frame: the shares of the middle of its touch area drawn in a
    // daub's magenta and in white (a number written over the daub).
    struct CellInk {
        double magenta = 0, white = 0;
    };
    CellInk cellInk(const platform::render::FrameRenderer& renderer, const CellView& cell) const {
        CellInk ink;
        if (!cell.hitArea()) return ink;
        const auto box = cell.hitArea()->getBounds(stage.get());
        const int half = static_cast<int>(std::min(box.width, box.height) * 0.27);
        const int cx = static_cast<int>(box.x + box.width / 2), cy = static_cast<int>(box.y + box.height / 2);
        int total = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x) {
                const std::uint32_t p = renderer.frame()->getPixel(x, y);
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                ++total;
                ink.magenta += r > 180 && g < 120 && b > 80 && b < 215 && r - g > 100;
                ink.white += r > 235 && g > 235 && b > 235;
            }
        ink.magenta /= total;
        ink.white /= total;
        return ink;
    }

    // Draws the stage and checks every cell of the card: a marked one reads as a daub (mostly
    // magenta, its number in white on it), an unmarked one shows no magenta; the picture is
    // written into the build folder.
    template <class Card>
    void expectDaubsSeen(const Card& card, int cells, const std::vector<int>& marks, const std::string& file) {
        platform::render::FrameRenderer renderer(1024 * artScale, 768 * artScale);
        renderer.renderFrame(*stage, nullptr, true);
        for (int id = 0; id < cells; ++id) {
            auto cell = card->getCellByPos(id);
            ASSERT_TRUE(cell) << id;
            const auto ink = cellInk(renderer, *cell);
            if (std::count(marks.begin(), marks.end(), id)) {
                EXPECT_GT(ink.magenta, 0.4) << "daubed cell " << id;
                EXPECT_GT(ink.white, 0.03) << "its number on the daub, cell " << id;
            } else {
                EXPECT_LT(ink.magenta, 0.05) << "cell " << id;
            }
        }
        EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + file));
    }

    // The collection popup's data as its mediator starts it: the room's loaded classes.
    std::shared_ptr<PopupVOCollection> collectionVO(const std::string& roomName) {
        auto vo = std::make_shared<PopupVOCollection>(roomName);
        auto classes = platform::Value::object();
        for (const auto& [key, cls] : room->loadedClasses())
            classes.set(key, cls);
        vo->loadedClasses = classes;
        return vo;
    }
    // Items of these counts, in order.
    static std::vector<std::shared_ptr<PopupVOProfileCollectionItem>> countedItems(const std::vector<int>& counts) {
        std::vector<std::shared_ptr<PopupVOProfileCollectionItem>> items;
        for (int count : counts) {
            items.push_back(std::make_shared<PopupVOProfileCollectionItem>());
            items.back()->count = count;
        }
        return items;
    }

    // Opens the popup on the data with the locale and the room, as its mediator does; prepare
    // sets what the popup needs before its init.
    template <typename PopupT>
    std::shared_ptr<OpenedPopup<PopupT>> showPopup(const std::shared_ptr<PopupVOCollection>& vo,
                                                   const std::function<void(OpenedPopup<PopupT>&)>& prepare = {}) {
        auto popup = std::make_shared<OpenedPopup<PopupT>>();
        popup->useLocale(realLocale());
        popup->setRoomModel(room);
        if (prepare) prepare(*popup);
        popup->init(vo);
        root->addChild(popup);
        if (popup->art()) popup->art()->setVisible(true);
        popups.push_back(popup);
        return popup;
    }

    // The room's collection popup as its mediator fills it: the room's classes and configuration,
    // one item and the levels.
    template <typename PopupT>
    std::shared_ptr<OpenedPopup<PopupT>> openCollection(int level, int count, int added,
                                                        const std::vector<std::array<int, 4>>& levels,
                                                        bool completed = false, bool claimed = false) {
        const auto k = ModelKeys::vo();
        auto vo = collectionVO("room");
        vo->roomConfig = room->config();
        vo->setLevel(k, level);
        vo->setMaxLevel(k, static_cast<int>(levels.size()));
        vo->setCompleted(k, completed);
        vo->setClaimed(k, claimed);
        vo->setRewardQty(k, "+500");
        vo->setLevelsMasterData(k, levels);
        vo->setItems(k, countedItems({count}));
        if (added > 0) vo->recentlyAddedItems.set("1", added);
        return showPopup<PopupT>(vo);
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
    std::vector<std::string> sounds;
};

}  // namespace bingo::testing
