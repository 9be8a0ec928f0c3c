#pragma once

#include <memory>

#include "bingo/core/view/BingoMediator.h"
#include "bingo/view/room/gamescreen/ChatView.h"
#include "core/ns/nsViewSetter.h"

namespace bingo {

// Puts the room's public messages in the chat and sends the chat's own lines to the room.
class ChatMediator : public BingoMediator, protected core::nsViewSetter::Open {
public:
    void onRegister() override;
    void cleanUp() override;

protected:
    std::shared_ptr<ChatView> _chat;

private:
    platform::events::ListenerId _sendListener = 0;
    platform::events::ListenerId _messageListener = 0;
};

}  // namespace bingo
