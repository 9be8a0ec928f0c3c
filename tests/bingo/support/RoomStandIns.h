#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/core/view/BingoMediator.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/room/ICardView.h"
#include "bingo/view/room/IGameScreen.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/view/popup/Popup.h"
#include "platform/mvc/ClassRegistry.h"
#include "platform/tween/TweenEngine.h"

// The simplest views a room's configuration can name, registered under test-only names
// ("test.room::...") that no real view uses. They carry the named children of the real views and
// record what the room's commands ask of them.
namespace bingo::testing {

class StandInBuyCardView : public BingoView {
public:
    StandInBuyCardView() {
        for (int i = 1; i <= 4; ++i) {
            auto slot = std::make_shared<platform::display::Sprite>();
            slot->setName("slot" + std::to_string(i));
            addChild(slot);
        }
    }
};

class StandInCardView : public BingoView, public ICardView {
public:
    void setRoomCollection(const std::shared_ptr<RoomCollection>& collection) override { roomCollection = collection; }
    void init(const std::shared_ptr<RoomModel>& room, const std::shared_ptr<core::AssetsClassPool>&,
              const std::shared_ptr<CardModel>& model) override {
        roomId = room ? room->id() : std::string();
        card = model;
        auto background = std::make_shared<platform::display::Sprite>();
        background->setName("backGround");
        addChild(background);
    }

    std::shared_ptr<RoomCollection> roomCollection;
    std::shared_ptr<CardModel> card;
    std::string roomId;
};

// The game screen: its ball caller and chart record the calls; the banner ends after 1.75 s.
class StandInGameScreen : public BingoView, public IGameScreen, public INumberChart {
public:
    static constexpr double BANNER_SECONDS = 1.75;
    // Told of every ball, as the real ball caller asks for its voice.
    static inline std::function<void(const VONumberCalling&)> onBall;

    StandInGameScreen() {
        for (const char* name : {"numberCalling", "numberChart", "cards"}) {
            auto part = std::make_shared<platform::display::Sprite>();
            part->setName(name);
            addChild(part);
        }
    }
    void init(const std::shared_ptr<core::AssetsClassPool>&, int cards, const std::shared_ptr<core::LocaleXML>&,
              const std::shared_ptr<BingoViewPort>&, const std::shared_ptr<BingoPlayer>&) override {
        cardCount = cards;
    }
    void addCard(int index, const std::shared_ptr<BingoView>& card) override {
        cardIds.push_back(index);
        getChildByNameAs("cards")->addChild(card);
    }
    void alignCards() override { ++aligned; }
    void newNumberCall(const std::shared_ptr<VONumberCalling>& call) override {
        balls.push_back(*call);
        select(call->value());
        if (onBall) onBall(*call);
    }
    INumberChart* numberChart() override { return this; }
    void select(int number) override { chart.push_back(number); }
    void showGameOver(const std::string& text, std::function<void()> done) override {
        banner = text;
        platform::tween::TweenEngine::shared().delayedCall(BANNER_SECONDS, std::move(done));
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> getChildByNameAs(const std::string& name) const {
        return std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(getChildByName(name));
    }

    int cardCount = -1;
    int aligned = 0;
    std::vector<int> cardIds;
    std::vector<VONumberCalling> balls;
    std::vector<int> chart;
    std::string banner;
};

class StandInSummaryPopup : public core::Popup {};

class StandInCollectionPopup : public core::Popup {};

class StandInCardMediator : public BingoMediator {};

// A room model whose art can never be requested: it reports the failure by asking to enter its
// room again, as the room model does.
class StandInFailingRoomModel : public RoomModel {
public:
    void init(const std::string& roomId, const platform::Value&, const platform::Value&) override {
        dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ENTER_ROOM, std::make_shared<EnterRoomEventVO>(roomId)));
    }
};

inline const bool kStandInsRegistered = [] {
    auto& registry = platform::mvc::ClassRegistry::instance();
    registry.add<StandInBuyCardView>("test.room::BuyCardView");
    registry.add<StandInCardView>("test.room::CardView");
    registry.add<StandInGameScreen>("test.room::GameScreenView");
    registry.add<StandInSummaryPopup>("test.room::GameSummaryPopup");
    registry.add<StandInCollectionPopup>("test.room::CollectionPopup");
    registry.add<StandInCardMediator>("test.room::CardMediator");
    registry.add<StandInFailingRoomModel>("test.room::FailingRoomModel");
    return true;
}();

}  // namespace bingo::testing
