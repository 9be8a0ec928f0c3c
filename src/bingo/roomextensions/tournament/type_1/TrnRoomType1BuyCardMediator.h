#pragma once

#include <memory>
#include <vector>

#include "bingo/view/room/buycard/BuyCardMediator.h"
#include "core/ns/nsModelSetter.h"
#include "core/ns/nsViewSetter.h"

namespace bingo {

class TrnRoomType1BuyCard;
class TrnRoomType1RoomModel;

// Drives the tournament from its buy-card screen: the daily free entry, the paid entry, one
// purchase of four cards per round and the reward. The screen moves on only on the back end's
// good answer and shows what it answers; a round counts as played once the game server has sold
// its cards.
class TrnRoomType1BuyCardMediator : public BuyCardMediator,
                                    private core::nsViewSetter::Open,
                                    private core::nsModelSetter::Open {
public:
    static constexpr int CARDS_PER_ROUND = 4;
    static constexpr double FREE_ENTRY_MS = 86400000;

    void onRegister() override;
    void cleanUp() override;

    // True while a remote call or a round's purchase waits for its answer.
    bool waitingForAnswer() const { return _calling || _roundPending; }

protected:
    void buyCardListener(int cards) override;

private:
    void chooseState();
    void showScores();
    void showTimer();
    void enterFree();
    void enterPaid();
    void entered(const platform::Value& reply, bool free);
    void collectReward(bool shared);
    void rewardClaimed(const platform::Value& reply);
    void roundAck(const platform::Value& reply);

    std::shared_ptr<TrnRoomType1BuyCard> _screen;
    std::shared_ptr<TrnRoomType1RoomModel> _tournament;
    std::vector<platform::events::ListenerId> _contextIds;
    std::vector<platform::events::ListenerId> _screenIds;
    bool _calling = false;
    bool _roundPending = false;
    std::shared_ptr<bool> _live = std::make_shared<bool>(true);
};

}  // namespace bingo
