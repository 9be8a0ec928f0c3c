#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bingo/core/view/BingoViewPort.h"
#include "bingo/support/RoomLibraries.h"
#include "bingo/view/room/MediatorsListRoomView.h"
#include "bingo/view/room/card/CardFixture.h"
#include "bingo/view/room/gamescreen/GameScreenView.h"
#include "bingo/vo/room/VOPlayGameSound.h"
#include "core/events/GameEvent.h"
#include "core/mvc/BaseView.h"

namespace bingo::testing {

// The card fixture with both room libraries and the HUD's home button in the class pool, the
// room's view-mediator pairs mapped, and a record of the context events the screens send.
class GameScreenFixture : public CardFixture {
protected:
    void SetUp() override { setUpAt(1); }

    void setUpAt(int scale) {
        CardFixture::setUpAt(scale);
        const std::string suffix = scale == 2 ? "_2x" : "";
        for (const char* file : {"room_buycard.json", "hud.json"}) {
            std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/" + file);
            std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(text, &error);
            ASSERT_TRUE(library) << file << ": " << error;
            space.define(library);
        }
        for (const auto* table : {&roomLibrary(), &buyCardLibrary()})
            for (const auto& [linkage, key] : *table)
                pool->setAsset(key, space.getDefinition(linkage + suffix));
        // The HUD library is drawn for the device only.
        pool->setAsset("hudHome", space.getDefinition("RsPC_HUD_Home_2x"));
        for (const auto& [view, mediator] : MediatorsListRoomView().getList()) {
            if (view == platform::mvc::ClassRef::of<CardView>() || view == platform::mvc::ClassRef::of<CellView>())
                continue;
            context->mediatorMap()->mapView(view, mediator);
        }
        // The game's own texts, as the screens show them.
        std::ifstream texts(std::string(BINGO_SOURCE_DIR) + "/assets/locale/en.xml");
        locale = std::make_shared<core::LocaleXML>();
        locale->initialize(*platform::xml::XmlDocument::parse(
            std::string{std::istreambuf_iterator<char>(texts), std::istreambuf_iterator<char>()}));
        injector().unmap<core::LocaleXML>();
        injector().mapValue(locale);
        auto bus = context->eventDispatcher();
        for (const char* type : kRecorded) {
            bus->addEventListener(type, [this](platform::events::Event& e) {
                events.push_back(e.type());
                auto* event = dynamic_cast<core::GameEvent*>(&e);
                payloads.push_back(event ? event->eventData()->data() : platform::Value());
                vos.push_back(event ? event->eventData() : nullptr);
            });
        }
    }

    void TearDown() override {
        if (gameScreen) gameScreen->cleanUp();
        gameScreen.reset();
        CardFixture::TearDown();
    }

    // A game screen on stage for the joined cards, with the full-screen offset given: a 2048 x
    // 1536 game on a screen as much wider on each side.
    std::shared_ptr<GameScreenView> makeScreen(int cardCount, double fullScreenOffset = 0) {
        const auto viewport =
            BingoViewPort::create(nullptr, nullptr, stage, platform::display::Rectangle(0, 0, 2048, 1536),
                                  platform::display::Rectangle(0, 0, 2048 - 2 * fullScreenOffset, 1536), false);
        gameScreen = std::make_shared<GameScreenView>();
        gameScreen->init(pool, cardCount, locale, viewport, player);
        root->addChild(gameScreen);
        return gameScreen;
    }
    // Joins the recorded round and hands its first count cards to the screen.
    void addCards(int count) {
        auto message = recordedJoin();
        // The recorded round has two cards; more are copies under the next ids.
        const auto recorded = CardRecord::joinedCards(message.get("cards"), 5, 5);
        auto list = platform::Value::array();
        for (int id = 0; id < count; ++id) {
            auto copy = recorded[static_cast<std::size_t>(id % 2)].deepCopy();
            copy.set("id", id);
            list.push(copy);
        }
        message.set("cards", list);
        join(message, 0, 0, 0);
        for (int i = 0; i < count && i < static_cast<int>(cards.size()); ++i)
            gameScreen->addCard(i, cards[i]);
    }

    std::size_t count(const std::string& type) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), type));
    }
    // The payload of the last event of the type; null without one.
    platform::Value last(const std::string& type) const {
        for (std::size_t i = events.size(); i-- > 0;)
            if (events[i] == type) return payloads[i];
        return platform::Value();
    }

    // The sound names of the game sounds requested, in order.
    std::vector<std::string> gameSounds() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < events.size(); ++i)
            if (auto vo = events[i] == "BingoGameEvent.playNumberCallingVoice"
                              ? std::dynamic_pointer_cast<VOPlayGameSound>(vos[i])
                              : nullptr)
                for (const auto& name : vo->soundNames())
                    names.push_back(name);
        return names;
    }

    static constexpr const char* kRecorded[] = {"BingoGameEvent.playNumberCallingVoice",
                                                "SoundPlayEvent.play",
                                                "LoggerEvent.logEvent",
                                                "PowerupEvent.collectClick",
                                                "PlayerEvent.showNotEnoughFunds",
                                                "BingoViralEvent.post",
                                                "SmartFoxConnectorEvent.buyCard",
                                                "PlayerStatChangeEvent.setValues",
                                                "AdsEvent.triggerAd",
                                                "UserAnalyticsEvent.logEvent",
                                                "BingoUIEvent.showPopupCollection",
                                                "PopupCreateEvent.create"};

    std::shared_ptr<GameScreenView> gameScreen;
    std::vector<std::string> events;
    std::vector<platform::Value> payloads;
    std::vector<std::shared_ptr<core::EventDataVO>> vos;
};

}  // namespace bingo::testing
