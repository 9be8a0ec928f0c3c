#pragma once

#include <memory>
#include <vector>

#include "bingo/core/view/BingoMediator.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/room/card/CardView.h"
#include "bingo/vo/room/VONumberDaub.h"
#include "core/ns/nsModelSetter.h"
#include "core/ns/nsViewSetter.h"
#include "platform/host/Host.h"

namespace bingo {

// Binds a card view to the context: decides what a cell tap does, sends the card's daub,
// free-cell daub and bingo messages, and turns the bingo reply into the card's overlay.
class CardMediator : public BingoMediator, protected core::nsViewSetter::Open, protected core::nsModelSetter::Open {
public:
    // How long a bingo call waits for its reply before the button comes back.
    static constexpr std::int64_t BINGO_REPLY_TIMEOUT_MS = 10000;

    void onRegister() override;
    void cleanUp() override;

protected:
    void cellFreecelDaubListener(CellView& cell);
    void bingoCallAckListener(platform::events::Event& event);
    void bingoCallListener();
    void makeBingoCall();
    void cellDaubListener(const std::shared_ptr<VONumberDaub>& vo);
    void darw5CellDaubListener(const std::shared_ptr<VONumberDaub>& vo);
    virtual void makeDaubCall(const std::shared_ptr<VONumberDaub>& vo);
    std::shared_ptr<CardModel> cardModel() const;
    void stopReplyTimer();

    std::shared_ptr<CardView> _cardView;
    bool _sendCmdOnFreeCell = false;

private:
    std::vector<platform::events::ListenerId> _viewListeners;
    std::vector<std::pair<std::weak_ptr<CellView>, platform::events::ListenerId>> _cellListeners;
    platform::events::ListenerId _ackListener = 0;
    platform::host::Host::Id _replyTimer = 0;
};

}  // namespace bingo
