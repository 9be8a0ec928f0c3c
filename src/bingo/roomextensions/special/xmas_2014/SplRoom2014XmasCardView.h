#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/generic/SplRoomMarkQueue.h"
#include "bingo/roomextensions/special/xmas_2014/Ball.h"
#include "bingo/roomextensions/special/xmas_2014/Sock.h"
#include "bingo/roomextensions/special/xmas_2014/XmasDiceFlowVO.h"
#include "platform/tween/Tween.h"
#include "rules/special/XmasRoomRules.h"

namespace bingo {

class SplRoom2014XmasCardModel;

// A card of the socks room, 4 x 4 over 1-60. Each mark pops up its cell's die, the ring of five
// socks under the card turns by it, and the cell's money ball drops down the chute at the right
// into the sock that stops under it; a sock keeps its first ball. The card claims by itself with
// the mark that fills its fifth sock or its last cell, and its win shows the socks' money. Marks
// are shown one after another in marking order; the claim does not wait for them.
class SplRoom2014XmasCardView : public SplRoomCardView {
public:
    static constexpr double FIRST_DELAY = 0.2;

    SplRoom2014XmasCardView();
    ~SplRoom2014XmasCardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void cleanUp() override;

    // The socks in list order, the one under the chute first, as the screen shows them.
    const std::vector<std::shared_ptr<Sock>>& socks() const { return _socks; }
    // The ring as the marks so far leave it (the screen catches up once its animations end).
    const XmasRoomRules::Ring& ring() const { return _ring; }
    int socksSum() const { return XmasRoomRules::heldSum(_ring); }
    bool animating() const { return _marks && _marks->busy(); }
    const std::map<std::string, std::shared_ptr<Ball>>& runningBalls() const { return _balls; }
    const std::map<std::string, platform::display::DisplayObjectPtr>& runningDice() const { return _dice; }
    const std::shared_ptr<core::FlashSprite>& ringContainer() const { return _ringContainer; }

protected:
    void performAfterCellMark(int cellId) override;
    void addWinAnim(int type, const std::shared_ptr<VOBingoWinAnim>& vo) override;
    bool checkForAutoBingo() override;

private:
    double at(std::size_t index) const;
    static std::string keyOf(int column, int row) { return std::to_string(column) + ":" + std::to_string(row); }
    bool gone() const;
    void checkForBingo();
    void serve(int cellId, const SplRoomMarkQueue::Done& done);
    void playDiceAnim();
    void diceShowCallback();
    void moveSocks(int d, const std::function<void()>& done);
    void placeBallOnSock();
    void daubFlowEndCallback();
    void refreshSocks();
    void turnList(int d);
    void replay(const std::vector<int>& marks);
    platform::display::DisplayObjectPtr windowOf(double x, double y, double w, double h) const;
    void tween(const platform::display::DisplayObjectPtr& target, double seconds, platform::Value vars,
               std::function<void()> then = {});
    // A tween of a motion: what shows moves by whole device pixels from where it starts, and
    // stands exactly where the tween ends once it ends.
    void glide(const platform::display::DisplayObjectPtr& target, double seconds, platform::Value vars,
               std::function<void()> then = {});
    void after(double seconds, std::function<void()> step);

    std::vector<double> _layout;
    std::shared_ptr<platform::art::ArtClass> _socksClass, _ballClass, _diceClass;
    std::weak_ptr<SplRoom2014XmasCardModel> _cardModel;
    XmasRoomRules::Ring _ring;
    std::vector<std::shared_ptr<Sock>> _socks;
    std::vector<std::shared_ptr<Sock>> _copies;
    std::unique_ptr<SplRoomMarkQueue> _marks;
    std::shared_ptr<XmasDiceFlowVO> _current;
    SplRoomMarkQueue::Done _currentDone;
    bool _idle = true;
    int _motionsLeft = 0;
    std::map<std::string, std::shared_ptr<Ball>> _balls;
    std::map<std::string, platform::display::DisplayObjectPtr> _dice;
    std::shared_ptr<core::FlashSprite> _ringContainer;
    std::shared_ptr<core::FlashSprite> _chute;
    std::vector<platform::tween::TweenPtr> _tweens;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
