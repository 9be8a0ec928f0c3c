#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "bingo/core/view/BingoMediator.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/room/buycard/BuyCardView.h"
#include "platform/host/Host.h"

namespace core {
class LocalSavedData;
class SmartFoxConnector;
}  // namespace core

namespace bingo {

class BingoPlayer;
class TutorialStep;

// Binds the buy-card screen to the game: sets it up at the room's card cost, keeps it on the
// room's state, rotates the tips and handles a chosen card count. The price is held back from
// the chips at the click and spent on the server's good purchase answer; a refusal, or no answer
// in time, gives it back and returns the screen to its card slots.
class BuyCardMediator : public BingoMediator {
public:
    static constexpr std::int64_t PURCHASE_REPLY_TIMEOUT_MS = 10000;
    static constexpr double TIP_SECONDS = 7;
    // When the hidden buy-card steps of a later screen are made.
    static constexpr double FIRST_STEP_SECONDS = 14.5;
    static constexpr double SECOND_STEP_SECONDS = 16;

    void onRegister() override;
    void cleanUp() override;

    int adMinTimer() const { return _adMinTimer; }
    // The chips held back for a purchase the server has not answered yet.
    int reservedChips() const { return _reservedPrice; }
    // The tutorial step this screen put up, if any.
    const std::shared_ptr<TutorialStep>& tutorialStep() const { return _tut; }

protected:
    virtual void buyCardListener(int cards);
    void checkTip();
    void updateRoomInfo();
    void levelUpListener();
    void buyAckListener(const platform::Value& reply);
    void purchaseFailed(const char* why);
    void tutorialMarks(int cards);
    void tutorialSetUp();
    void changeChips(int qty);

    std::shared_ptr<core::SmartFoxConnector> _sfsConnector;
    std::shared_ptr<BuyCardView> _buyCardView;
    std::shared_ptr<RoomModel> _roomModel;
    std::shared_ptr<BingoPlayer> _player;
    std::shared_ptr<core::LocalSavedData> localData;
    bool _tipsEnabled = true;
    int _adMinTimer = 100;
    bool _adShown = false;

private:
    void stopReplyTimer();
    void addTutorialStep(int id, bool hidden);
    void stopPoll();
    void dropTutorialStep();

    std::vector<platform::events::ListenerId> _contextListeners;
    platform::events::ListenerId _buyListener = 0;
    platform::host::Host::Id _replyTimer = 0;
    int _reservedCards = 0;
    int _reservedPrice = 0;
    // Purchases given back for want of an answer, as (cards, price), which a late good answer
    // still takes. Answers carry no request id: a good one goes to the purchase of its card count.
    std::vector<std::pair<int, int>> _lapsed;
    // Cards a late answer sold while a newer purchase waits: that one's refusal leaves them shown.
    int _soldLate = 0;
    std::shared_ptr<TutorialStep> _tut;
    platform::host::Host::Id _poll = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
