#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/view/room/gamescreen/ChatWinnersTogglableView.h"
#include "core/view/FlashSprite.h"
#include "platform/display/TextField.h"

namespace bingo {

// The room chat: other players' public messages, newest at the bottom, and the input line. The
// messages are shown as plain text; only the newest MAX_MESSAGES are kept.
class ChatView : public ChatWinnersTogglableView {
public:
    static constexpr const char* SEND_MSG = "ChatView.sendMsg";
    static constexpr const char* DEFAULT_INPUT = "Type Here...";
    static constexpr std::size_t MAX_MESSAGES = 60;
    static constexpr std::uint32_t NAME_COLOR = 0xFF6666;
    static constexpr std::uint32_t MESSAGE_COLOR = 0x351947;

    // One message: the name with its colon, and the message behind blanks as wide as the name.
    struct Entry {
        std::shared_ptr<core::FlashSprite> display;
        std::shared_ptr<platform::display::TextField> name;
        std::shared_ptr<platform::display::TextField> message;
    };

    void init(const std::shared_ptr<core::AssetsClassPool>& pool) override;
    void setTitle(const std::string& text);
    void addMsg(core::nsViewSetter, const std::string& name, const std::string& message);
    const std::vector<Entry>& entries() const { return _entries; }
    const std::shared_ptr<core::FlashSprite>& body() const { return _body; }
    double windowHeight() const { return _windowHeight; }

    // The input line's rules: focus empties the default text, losing it brings it back; Enter
    // sends and empties, the send button sends and shows the default text.
    void inputFocus(bool focused);
    void enterKey();
    void sendClick();
    std::shared_ptr<platform::display::TextField> input() const;

    void cleanUp() override;

protected:
    void send();
    void layoutEntries();

    std::shared_ptr<core::FlashSprite> _body;
    std::vector<Entry> _entries;
    double _windowHeight = 325;
    double _bodyY = 0;

private:
    platform::events::ListenerId _sendListener = 0;
    std::vector<platform::events::ListenerId> _inputListeners;
};

}  // namespace bingo
