/*
 * Sets up the room model, settings, art and mediators that card tests share, and gives them
 * helpers that act as server and player. setUpAt() builds the world in a fixed order: environment
 * and viewport, settings and locale, injected values, art, room, then view mappings. join() fills
 * the room from a message and puts a CardView on stage for each card. After that call() and
 * reply() bring in server events, tap() and tapBingo() send mouse input through the stage, and
 * sent() returns the commands that were recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/models/room/card/CardRecord.h"
#include "bingo/root/UILayoutDevices.h"
#include "bingo/root/UILayoutPC.h"
#include "bingo/support/ModelKeys.h"
#include "bingo/support/ModelsFixture.h"
#include "bingo/view/room/card/CardMediator.h"
#include "bingo/view/room/card/CardView.h"
#include "bingo/view/room/card/CellMediator.h"
#include "bingo/view/room/card/CellView.h"
#include "core/TestEnvironment.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/mvc/ContextFixture.h"
#include "core/ns/nsViewSetter.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/view/ViewPort.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/Rectangle.h"
#include "platform/tween/TweenEngine.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"

namespace bingo::testing {

// Tests act as commands and mediators do on views.
struct ViewKeys : core::nsViewSetter::Open {
    static core::nsViewSetter view() { return nsViewSetterKey(); }
};

// A room entered with the shared room art, the player's cards of a recorded join message built
// into card views on stage with their mediators, on a virtual clock whose frames tick the stage.
// Art scale 1 (1024 x 768) unless a test asks for 2.
class CardFixture : public core::testing::ContextFixture {
protected:
    // A test that needs the large art overrides this and calls setUpAt(2) instead.
    void SetUp() override { setUpAt(1); }

    // The scale is stored first because the resolution, the viewport, the art names and the tap
    // positions depend on it. Scale 2 makes a stage area of 2048 by 1536.
    void setUpAt(int scale) {
        ContextFixture::SetUp();
        artScale = scale;
        if (scale == 2)
            UILayoutDevices::init();
        else
            UILayoutPC::init();
        env = coretest::TestEnvironment::install();
        env->set(core::GameEnvironment::KEY_GAME_RESOLUTION_WIDTH, 1024 * scale);
        env->set(core::GameEnvironment::KEY_GAME_RESOLUTION_HEIGHT, 768 * scale);
        viewport =
            core::ViewPort::create(root, nullptr, stage, platform::display::Rectangle(0, 0, 1024 * scale, 768 * scale),
                                   platform::display::Rectangle(0, 0, 1024 * scale, 768 * scale), false);
        env->setNative(core::GameEnvironment::KEY_VIEWPORT, viewport);
        host.setFrameRate(24);
        // Clips on the stage move on only through this listener, so advancing the host's clock is
        // what plays them.
        host.addFrameListener([this] { stage->tickFrame(); });

        // Settings have to be filled before the room is initialised further down, since its entry
        // is looked up in them by id.
        settings->initialize(*platform::xml::XmlDocument::parse(settingsText()), "http://res.local/");
        locale->initialize(*platform::xml::XmlDocument::parse(kLocaleXml));
        // Values are mapped before the room is requested from the injector, so that what gets
        // injected are the fixture's own objects, which tests can change and read.
        injector().mapValue(settings);
        injector().mapValue(locale);
        injector().mapValue(player);
        // Outgoing commands are recorded as they pass over the context's dispatcher. Code and
        // parameters are pushed together, which keeps the two lists in step by index.
        context->eventDispatcher()->addEventListener(
            core::SFSSendCommandEvent::SEND, [this](platform::events::Event& e) {
                if (auto* send = dynamic_cast<core::SFSSendCommandEvent*>(&e)) {
                    sentCodes.push_back(send->command());
                    sentParams.push_back(send->params());
                }
            });

        installRoomArt();
        injector().mapClass<RoomModel>();
        injector().mapClass<PowerupMeterModel>();
        injector().mapClass<PatternsModel>();
        injector().mapClass<Pattern>();
        room = injector().getInstance<RoomModel>();
        room->mapModels(injector());
        // The room was created through its class mapping; mapping it as a value afterwards hands
        // this very instance, the one the tests drive, to those who ask for a RoomModel later.
        injector().mapValue(room);
        room->init("room_1_card4", settings->getRoomBySFSId("room_1_card4"), *platform::Json::parse("{}"));
        // The mappings have to be in place before join() adds the first view, because mediators
        // are made for views as they come on stage.
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<CardView>(),
                                        platform::mvc::ClassRef::of<CardMediator>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<CellView>(),
                                        platform::mvc::ClassRef::of<CellMediator>());
    }

    // The settings the room is entered with.
    virtual std::string settingsText() const { return kSettingsXml; }

    void TearDown() override {
        // Every tween chain runs out, so none is left holding what it moves.
        host.advance(20000);
        // Cards are cleaned while the environment and the context still exist; both are taken down
        // right after.
        for (auto& card : cards)
            card->cleanUp();
        cards.clear();
        coretest::TestEnvironment::uninstall();
        ContextFixture::TearDown();
    }

    // The library the game downloads, registered the way the room's art cache registers it.
    void installRoomArt() {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/room.json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto library = platform::art::ArtLibraryReader::read(text, &error);
        ASSERT_TRUE(library) << error;
        space.define(library);
        pool = std::make_shared<core::AssetsClassPool>();
        const std::string suffix = artScale == 2 ? "_2x" : "";
        // Views ask the pool by short key and do not see the scale: at scale 2 "numberCell" stands
        // for RsPC_NumberCell_1_2x.
        for (const auto& [key, linkage] : std::vector<std::pair<std::string, std::string>>{
                 {"card", "RsPC_Card_1"}, {"numberCell", "RsPC_NumberCell_1"}, {"dauber", "RsPC_Dauber_1"}}) {
            pool->setAsset(key, space.getDefinition(linkage + suffix));
        }
        injector().mapValue(pool);
    }

    // Being static lets it serve as the default argument of join(). The file is read again on each
    // call, so a test can alter its copy of the message freely.
    static platform::Value recordedJoin() {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/tests/bingo/view/room/card/rae19.json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return *platform::Json::parse(text);
    }

    // Joins the round of the message: card models, called numbers, card views on stage.
    void join(platform::Value message = recordedJoin(), double x = 20, double y = 60, double gap = 300) {
        // Cards are read as 5 by 5 grids, and their order in the message becomes their position in
        // the room.
        auto key = ModelKeys::model();
        auto records = CardRecord::joinedCards(message.get("cards"), 5, 5);
        for (std::size_t i = 0; i < records.size(); ++i)
            ASSERT_TRUE(room->addCard(key, static_cast<unsigned>(i), records[i]));
        // Called numbers go in before any view exists, so the views are built on a round already
        // under way.
        room->setCalledNumbers(key, message.get("numbers_called"));
        // With the default placing the cards stand at x 20, 320 and 620. The order of the list
        // follows the room's cards, so cards[i] shows room->cards()[i].
        for (std::size_t i = 0; i < room->cards().size(); ++i) {
            auto view = std::make_shared<CardView>();
            view->init(room, pool, room->cards()[i]);
            view->setX(x + gap * static_cast<double>(i));
            view->setY(y);
            root->addChild(view);
            cards.push_back(view);
        }
    }

    // Only the model is told of the number; whatever the cards show has to follow from that.
    void call(int number) { room->setNewNumberCall(ModelKeys::model(), number); }

    // A tap at the cell's place on the stage, as the player's finger gives it.
    void tap(const std::shared_ptr<CardView>& card, int number) {
        auto cell = card->getCellByValue(number);
        ASSERT_TRUE(cell) << number;
        // The point is 26 units into the cell at scale 1 and 52 at scale 2. It is turned into
        // stage coordinates because the stage finds the target itself, so something lying over the
        // cell would take the tap.
        auto at = cell->localToGlobal(platform::display::Point(26 * artScale, 26 * artScale));
        stage->handleMouseDown(at.x, at.y);
        stage->handleMouseUp(at.x, at.y);
    }
    void tapBingo(const std::shared_ptr<CardView>& card) {
        auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(card->backGround());
        auto button = art->getChildByName("bingoBtn");
        // The middle of the button's stage bounds is pressed: a box from x 100 with width 60 is
        // hit at 130.
        auto box = button->getBounds(stage.get());
        double x = box.x + box.width / 2, y = box.y + box.height / 2;
        stage->handleMouseDown(x, y);
        stage->handleMouseUp(x, y);
    }

    // Stands in for the server: the JSON becomes the event's data and the event goes out on the
    // context, with no connection involved.
    void reply(const std::string& type, const std::string& json) {
        dispatch(std::make_shared<core::BingoSFSEvent>(
            type, std::make_shared<core::EventDataVO>(*platform::Json::parse(json))));
    }

    // Messages sent with this code, in order.
    std::vector<platform::Value> sent(const std::string& code) const {
        // A code that was never sent gives an empty list, so tests can check for silence as well
        // as for content.
        std::vector<platform::Value> out;
        for (std::size_t i = 0; i < sentCodes.size(); ++i)
            if (sentCodes[i] == code) out.push_back(sentParams[i]);
        return out;
    }

    int artScale = 1;
    std::shared_ptr<coretest::TestEnvironment> env;
    std::shared_ptr<core::ViewPort> viewport;
    std::shared_ptr<BingoSettingsXML> settings = std::make_shared<BingoSettingsXML>();
    std::shared_ptr<core::LocaleXML> locale = std::make_shared<core::LocaleXML>();
    std::shared_ptr<BingoPlayer> player = std::make_shared<BingoPlayer>();
    std::shared_ptr<core::AssetsClassPool> pool;
    platform::art::ClassSpace space;
    std::shared_ptr<RoomModel> room;
    std::vector<std::shared_ptr<CardView>> cards;
    // Filled side by side with sentParams; entry i of both belongs to the same command.
    std::vector<std::string> sentCodes;
    std::vector<platform::Value> sentParams;
};

}  // namespace bingo::testing
