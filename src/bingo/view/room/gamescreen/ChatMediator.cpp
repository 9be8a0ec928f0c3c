/*
 * Carries chat lines both ways between the ChatView and the room. onRegister() prepares the view
 * and its title, then listens to the view for lines to send and to the context for public
 * messages. Sending adds nothing to the chat here; a line appears only when a public message
 * arrives.
 */
#include "bingo/view/room/gamescreen/ChatMediator.h"

#include "bingo/models/room/RoomModel.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/services/sfs/SFSProConstants.h"

BINGO_REGISTER_CLASS(bingo::ChatMediator, "com.torvik.bingo.view.room.gamescreen::ChatMediator")

namespace bingo {

using platform::Value;

void ChatMediator::onRegister() {
    BingoMediator::onRegister();
    _chat = std::dynamic_pointer_cast<ChatView>(_view);
    // With a view of another type no listener is added, and cleanUp() copes with the zero ids.
    if (!_chat) return;
    _chat->init(getInjectedInstance<core::AssetsClassPool>());
    auto locale = getInjectedInstance<core::LocaleXML>();
    auto room = getInjectedInstance<RoomModel>();
    if (locale) {
        std::string title = locale->msg("191");
        const std::string roomName = room ? locale->msg(room->xmlData().get("name_id").toString()) : std::string();
        // The first mark, four characters long, gives way to the room's name: "Chat %nm%" in a
        // room called Lobby reads "Chat Lobby". With no room the mark is simply removed.
        if (auto at = title.find("%nm%"); at != std::string::npos) title.replace(at, 4, roomName);
        _chat->setTitle(title);
    }
    _sendListener = _chat->addEventListener(ChatView::SEND_MSG, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<core::GameEvent*>(&e);
        if (!event) return;
        Value params = Value::object();
        params.set("msg", event->eventData()->data());
        dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AENT_MESG_PUBL, params));
    });
    _messageListener = addEventListener(core::BingoSFSEvent::PUBLIC_MSG, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<core::GameEvent*>(&e);
        if (!event || !_chat) return;
        const Value& data = event->eventData()->data();
        const Value name = data.get("sndr_info").get("fname");
        const Value message = data.get("message");
        // A message without text is dropped, while one without a sender's name is shown with an
        // empty name.
        if (message.isNullish()) return;
        _chat->addMsg(nsViewSetterKey(), name.isNullish() ? std::string() : name.toString(), message.toString());
    });
}

void ChatMediator::cleanUp() {
    removeEventListener(_messageListener);
    _messageListener = 0;
    // The view's listener has to go before _chat is reset, as the pointer is needed to remove it.
    if (_chat && _sendListener) _chat->removeEventListener(_sendListener);
    _sendListener = 0;
    _chat.reset();
    BingoMediator::cleanUp();
}

}  // namespace bingo
