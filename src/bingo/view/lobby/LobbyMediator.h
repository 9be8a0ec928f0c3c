#pragma once

#include <memory>
#include <vector>

#include "bingo/core/view/BingoMediator.h"
#include "core/ns/nsVOSetter.h"
#include "core/ns/nsViewSetter.h"

namespace core {
class LocaleXML;
}

namespace bingo {

class LobbySubMenuView;
class LobbyView;

// Builds the lobby when it is registered and turns room choices into a tab switch, the room's
// how-to-play and then the update prompt for a room this build cannot open, or a room entry.
class LobbyMediator : public BingoMediator, protected core::nsViewSetter::Open, protected core::nsVOSetter::Open {
public:
    void onRegister() override;
    void cleanUp() override;
    // A carousel reported a room choice.
    void roomSelected(const std::shared_ptr<LobbySubMenuView>& carousel, const std::string& roomId);

private:
    void showHowToPlayThenUpdatePrompt(const std::string& roomId);
    static void showUpdatePrompt(const std::weak_ptr<platform::events::EventDispatcher>& bus,
                                 const core::LocaleXML* locale);

    std::shared_ptr<LobbyView> _lobby;
    std::vector<std::pair<std::shared_ptr<LobbySubMenuView>, platform::events::ListenerId>> _selectListeners;
    platform::events::ListenerId _navigateListener = 0;
};

}  // namespace bingo
