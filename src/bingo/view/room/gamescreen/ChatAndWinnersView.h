#pragma once

#include <array>
#include <memory>

#include "bingo/view/room/gamescreen/ChatView.h"
#include "bingo/view/room/gamescreen/GameScreenComponent.h"
#include "bingo/view/room/gamescreen/WinnersListView.h"

namespace bingo {

// The left column's bottom panel: the room chat and the round's winners share its place, and a
// toggle button slides one in and the other out. The chat shows first and is read-only here.
class ChatAndWinnersView : public GameScreenComponent {
public:
    static constexpr unsigned MODE_CHAT = 0;
    static constexpr unsigned MODE_WINNERS_LIST = 1;

    void init(core::nsViewSetter, const std::shared_ptr<core::AssetsClassPool>& pool, const InitData& extra) override;
    void setMode(unsigned mode);
    unsigned mode() const { return _mode; }
    const std::shared_ptr<ChatView>& chat() const { return _chat; }
    const std::shared_ptr<WinnersListView>& winners() const { return _winners; }
    const platform::display::DisplayObjectPtr& toggleButton() const { return _button; }
    void cleanUp() override;

protected:
    platform::display::DisplayObjectPtr _display;
    platform::display::DisplayObjectPtr _button;
    std::shared_ptr<ChatView> _chat;
    std::shared_ptr<WinnersListView> _winners;
    unsigned _mode = MODE_CHAT;

private:
    platform::events::ListenerId _toggleListener = 0;
};

}  // namespace bingo
