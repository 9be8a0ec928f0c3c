#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/view/room/IGameScreen.h"
#include "bingo/view/room/gamescreen/GameScreenComponent.h"
#include "core/utils/Tweener.h"
#include "core/view/FlashSprite.h"
#include "platform/mvc/ClassRef.h"

namespace bingo {

class CardView;
class CardsComponent;
class NumberCallingView;
class NumberChartView;

// The in-round screen: a frame of components in slots over translucent backdrops, and the home
// button. On screens wider than the game area the left and right columns move out to the edges.
class GameScreenView : public BingoView, public IGameScreen, protected core::nsViewSetter::Open {
public:
    static constexpr int COMP_NUMBER_CALLING = 0;
    static constexpr int COMP_ROOM_INFO = 1;
    static constexpr int COMP_WINNERS_CHAT = 2;
    static constexpr int COMP_CARDS_VIEW = 3;
    static constexpr int COMP_POWERUP_METER = 4;
    static constexpr int COMP_COLL_PATTERN_ICONS = 5;
    static constexpr int COMP_NUMBER_CHART = 6;
    static constexpr int SLOT_COUNT = 7;
    static constexpr double HOME_BUTTON_SCALE = 0.6;
    static constexpr const char* UNKNOWN_COMPONENT = "Unknown type of compoments in gameScreen ";

    void init(const std::shared_ptr<core::AssetsClassPool>& classPool, int cardCount,
              const std::shared_ptr<core::LocaleXML>& locale, const std::shared_ptr<BingoViewPort>& viewPort,
              const std::shared_ptr<BingoPlayer>& player) override;
    void addCard(int index, const std::shared_ptr<BingoView>& card) override;
    void alignCards() override;
    void newNumberCall(const std::shared_ptr<VONumberCalling>& call) override;
    INumberChart* numberChart() override;
    void showGameOver(const std::string& text, std::function<void()> done) override;

    NumberCallingView* numberCallingView();
    std::shared_ptr<CardView> getCard(int cardId) const;
    const std::vector<std::shared_ptr<GameScreenComponent>>& components() const { return _components; }
    const platform::display::DisplayObjectPtr& homeButton() const { return _homeButton; }
    std::shared_ptr<GameScreenComponent> getComponent(int id) const;
    // The viewport's full-screen offset x at set-up, truncated: zero or negative.
    int fullScreenOffset() const { return _fullScreenOffset; }

    void cleanUp() override;

protected:
    virtual void createComponents(const std::shared_ptr<core::AssetsClassPool>& pool, int cardCount,
                                  const std::shared_ptr<core::LocaleXML>& locale);
    virtual std::vector<double> getComponentsPositions() const;
    virtual std::vector<int> getComponentsIds() const;
    virtual platform::mvc::ClassRef getComponentClass(int id) const;
    CardsComponent* cardsComponent() const;

    bool _hideHomeButton = false;
    std::vector<std::shared_ptr<GameScreenComponent>> _components;
    std::shared_ptr<core::LocaleXML> _localXml;
    int _fullScreenOffset = 0;
    std::shared_ptr<core::FlashSprite> _bgContainer;
    std::shared_ptr<core::FlashSprite> _compContainer;
    platform::display::DisplayObjectPtr _homeButton;

private:
    platform::events::ListenerId _homeListener = 0;
    std::shared_ptr<core::Tweener> _banner;
    // What runs after the banner; shared with the banner's chain, so that a screen going before
    // the chain ends still hands it on.
    std::shared_ptr<std::function<void()>> _bannerDone;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
