#pragma once

#include <memory>

#include "bingo/core/commands/BingoCommand.h"
#include "core/view/popup/Popup.h"

namespace bingo {

// The back key: in the lobby or a room asks whether to leave the game (warning that the cards are
// lost while the player is in a round); EXIT ends the app on the device build and reloads it
// elsewhere. One exit popup at a time, and a second press closes it; nothing happens before the
// first screen.
class CmdBackKeyHandler : public BingoCommand {
public:
    void execute() override;

private:
    void showRegularWarning();
    void showActiveGameWarning();
    void show(const std::string& body);
    void callback(int button);

    std::weak_ptr<core::Popup> _popup;
};

}  // namespace bingo
