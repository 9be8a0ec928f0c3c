#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/generic/SplRoomMarkQueue.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/tween/Tween.h"
#include "rules/special/DiverRoomRules.h"

namespace bingo {

class SplRoom19CardModel;
class SplRoom19CellView;

// A card of the diver room, 4 x 5 over 1-60. A daub reveals the cell's coins or pearl; the
// diver beside the card swims a row per coin, then shoots the revealed item nearest to him in
// his row, whose coins or pearl fly into the card's chest. Reveals run one at a time in the order
// of their marks. Once the chest holds the room's coin target the card claims by itself; a card
// joined again is played through its marks without animation and claims when it already holds
// the target.
class SplRoom19CardView : public SplRoomCardView {
public:
    static constexpr double ROW_TIME = 0.5;
    static constexpr double COIN_TIME = 0.5;

    SplRoom19CardView();
    ~SplRoom19CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void cleanUp() override;

    bool cardInitialized() const { return _cardInitialized; }
    bool bingoMade() const { return _bingoMade; }
    int diverRow() const { return _diverPos; }
    int diverDir() const { return _diverDir; }
    int coinsCollected() const { return _coinsCollected; }
    int pearlCollected() const { return _pearlCollected; }
    int totalCoinsToCollect() const { return _totalCoinsToCollect; }
    std::string counterText() const;
    bool revealing() const { return _daubFlow && _daubFlow->busy(); }
    std::size_t revealsWaiting() const { return _daubFlow ? _daubFlow->waiting() : 0; }
    // The revealed art on a cell (none when it has been shot or nothing shows).
    platform::display::DisplayObjectPtr itemArt(int cellId) const;
    std::size_t itemsFlying() const { return _flying.size(); }
    // The diver figures: idle, up, down, shoot.
    const std::shared_ptr<core::ScriptAnimator>& figure(int which) const { return _figures[which]; }
    enum Figure { IDLE = 0, UP = 1, DOWN = 2, SHOOT = 3 };
    platform::display::Point diverPlace(int row) const;

protected:
    void performAfterCellMark(int cellId) override;
    platform::Value setBingoAnimPayload(const platform::Value& payload) override;

private:
    void pushDaubFlow(int cellId, const SplRoomMarkQueue::Done& done);
    void startAnim(const std::vector<int>& path, const SplRoomMarkQueue::Done& done);
    void shoot(const SplRoomMarkQueue::Done& done);
    void coinDropAnim(int cellId, const SplRoomMarkQueue::Done& done);
    void checkForBingo();
    void updateCounter();
    void putItemArt(int cellId, bool atLastFrame);
    void showOnly(int which);
    void makeFigures(const std::shared_ptr<RoomModel>& roomModel);
    // A step of a reveal goes on only while the card may still play.
    bool stopped() const;
    bool inActiveGame() const;
    platform::display::Point cellPlace(int cellId) const;
    platform::display::Point chestPlace() const;
    std::shared_ptr<SplRoom19CellView> cell(int cellId) const;
    platform::display::DisplayObjectPtr newArt(const char* key) const;
    void keep(const platform::tween::TweenPtr& tween);

    double _scale = 1;
    std::map<std::string, platform::Value> _loadedClasses;
    std::weak_ptr<RoomModel> _room;
    std::vector<std::vector<int>> _coinValues;
    std::vector<int> _values;
    bool _special = false;
    int _diverPos = 0;
    int _diverDir = DiverRoomRules::DIR_DOWN;
    int _totalCoinsToCollect = -1;
    int _coinsCollected = 0;
    int _pearlCollected = 0;
    bool _cardInitialized = false;
    bool _bingoMade = false;
    std::unique_ptr<SplRoomMarkQueue> _daubFlow;
    std::vector<platform::display::DisplayObjectPtr> _coinsContainer;
    std::vector<platform::display::DisplayObjectPtr> _flying;
    std::array<std::shared_ptr<core::ScriptAnimator>, 4> _figures{};
    std::shared_ptr<core::FlashSprite> _itemLayer;
    std::vector<platform::tween::TweenPtr> _tweens;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
