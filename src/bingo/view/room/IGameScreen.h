#pragma once

#include <functional>
#include <memory>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "bingo/vo/room/VONumberCalling.h"

namespace core {
class AssetsClassPool;
class LocaleXML;
}  // namespace core

namespace bingo {

class BingoPlayer;
class BingoViewPort;

// The number chart of a game screen as the round commands drive it.
class INumberChart {
public:
    virtual ~INumberChart() = default;
    virtual void select(int number) = 0;
};

// What the room's commands ask of whichever game screen class the room uses. A game screen class
// is a BingoView that also implements this.
class IGameScreen {
public:
    virtual ~IGameScreen() = default;

    virtual void init(const std::shared_ptr<core::AssetsClassPool>& classPool, int cardCount,
                      const std::shared_ptr<core::LocaleXML>& locale, const std::shared_ptr<BingoViewPort>& viewPort,
                      const std::shared_ptr<BingoPlayer>& player) = 0;
    virtual void addCard(int index, const std::shared_ptr<BingoView>& card) = 0;
    virtual void alignCards() = 0;
    // The ball caller and the chart.
    virtual void newNumberCall(const std::shared_ptr<VONumberCalling>& call) = 0;
    // Null when the screen has no chart.
    virtual INumberChart* numberChart() = 0;
    // The round-over banner; done runs when it has ended.
    virtual void showGameOver(const std::string& text, std::function<void()> done) = 0;
};

}  // namespace bingo
