#pragma once

#include <array>
#include <memory>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "bingo/view/room/buycard/BuyCardStateCardBuy.h"
#include "bingo/view/room/buycard/BuyCardStateWaitForGameStart.h"
#include "core/view/FlashSprite.h"

namespace core {
class AssetsClassPool;
class LocaleXML;
class Tweener;
}  // namespace core

namespace bingo {

class PatternAnimation;

class BingoPlayer;
class RoomModel;

// The screen between rounds: four priced card slots, the room's state in an info line, the room's
// logo and the pattern, collection and how-to-play buttons; after a purchase it waits for the
// round with a tip, and plays the last seconds of the count-down as "3", "2", "1", "GO!".
class BuyCardView : public BingoView {
public:
    virtual void init(const std::shared_ptr<core::AssetsClassPool>& assetsClassPool,
                      const std::shared_ptr<core::LocaleXML>& localeXML, int totalCardsAllowed, int cardCost,
                      const std::shared_ptr<RoomModel>& roomModel);
    void bingoPlayer(const std::shared_ptr<BingoPlayer>& player) { _player = player; }
    void showArrow(bool show);
    void disableCardsForLevel(int level);
    void setTip(const std::string& tipId, const std::string& text);
    const std::string& currentTipId() const { return _currentTipId; }
    virtual void addRoomLogo(const platform::display::DisplayObjectPtr& logo);
    virtual void buyCardSuccess(int cards);
    // The purchase did not go through: the screen returns to the card slots.
    virtual void buyCardRefused();
    virtual void setState(int state);
    int currentState() const { return _currentState; }
    int selectedCardCount() const { return _selectedCardCount; }
    void setSelectedCardCount(int count);
    void setMsgBingosLeft(int n);
    void setMsgRequiredCardsBuy(int n);
    void setMsgTimer(int seconds, bool animate);
    const platform::display::DisplayObjectPtr& display() const { return _display; }
    platform::display::DisplayObjectPtr part(const char* name) const;
    std::shared_ptr<BuyCardStateCardBuy> cardBuyState() const;
    // The slot that buys that many cards; null when the screen has none.
    platform::display::DisplayObjectPtr cardSlot(int cards) const;
    std::shared_ptr<BuyCardStateWaitForGameStart> waitState() const;
    const platform::display::DisplayObjectPtr& roomLogo() const { return _roomLogo; }
    void cleanUp() override;

protected:
    virtual void initButtons(const std::shared_ptr<RoomModel>& roomModel);
    virtual void createInstances(const std::shared_ptr<core::AssetsClassPool>& pool, int totalCardsAllowed,
                                 int cardCost, const std::shared_ptr<RoomModel>& roomModel);
    void btnClickListener(const platform::display::DisplayObject* target);
    void cardSelectListener(int cards);
    void updateInfoMsg(int frame, const std::string& text1, const std::string& text2);
    void animateTimeEndNum(int value);
    platform::display::DisplayObjectPtr buttonPart(const char* name) const;

    platform::display::DisplayObjectPtr _display;
    std::string _roomId;
    int _currentState = -1;
    std::array<std::shared_ptr<BuyCardViewState>, 2> _states;
    int _selectedCardCount = 0;
    platform::display::DisplayObjectPtr _roomLogo;
    platform::display::DisplayObjectPtr _collectionBtn;
    platform::display::DisplayObjectPtr _howToPlayBtn;
    std::shared_ptr<PatternAnimation> _patterns;
    std::shared_ptr<core::FlashSprite> _timerEndAnimNum;
    std::shared_ptr<core::FlashSprite> _timerEndAnimGo;
    std::string _currentTipId;
    std::shared_ptr<core::LocaleXML> _localeXML;
    std::shared_ptr<BingoPlayer> _player;
    std::shared_ptr<RoomModel> _roomModel;

private:
    std::vector<std::pair<platform::display::DisplayObjectPtr, platform::events::ListenerId>> _clicks;
    platform::events::ListenerId _selectListener = 0;
    std::vector<std::shared_ptr<core::Tweener>> _countdownAnims;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
