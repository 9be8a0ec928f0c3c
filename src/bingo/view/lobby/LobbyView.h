#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/core/view/BingoView.h"
#include "bingo/view/lobby/LobbySubMenuView.h"
#include "core/ns/nsViewSetter.h"

namespace bingo {

class LobbyTypeIcon;

// The lobby: the row of tabs from the settings, the highlight on the selected one and, behind
// them, the selected tab's room carousel.
class LobbyView : public BingoView {
public:
    static constexpr const char* TYPE_CLASSIC = "classic";
    static constexpr const char* TYPE_SPECIAL = "special";
    static constexpr const char* TYPE_TOURNAMENT = "tournament";

    // The lobby records in tab order (by disp_order, as numbers).
    static std::vector<platform::Value> sortedLobbies(const platform::Value& lobbies);
    // The tab the first lobby of the process opens on.
    static int firstTab(int level, bool specialRoomMode);

    void init(const LobbyBuildArgs& args);
    // Tab index -> its carousel, or null for a tab that is not usable.
    const std::vector<std::shared_ptr<LobbySubMenuView>>& subTypes() const { return _subTypes; }
    const std::vector<std::shared_ptr<LobbyTypeIcon>>& tabs() const { return _tabs; }
    const std::shared_ptr<core::FlashSprite>& highlight() const { return _highlight; }
    void setLobby(core::nsViewSetter, int index);
    void nativigateTo(core::nsViewSetter, const std::string& tabId);
    void cleanUp() override;

private:
    void selectTab(int index);
    void comingSoon();

    std::shared_ptr<core::FlashSprite> _carouselContainer, _highlight, _tabContainer;
    std::vector<std::shared_ptr<LobbyTypeIcon>> _tabs;
    std::vector<std::shared_ptr<LobbySubMenuView>> _subTypes;
    std::vector<platform::events::ListenerId> _tapListeners;
    std::shared_ptr<AppMemory> _memory;
};

}  // namespace bingo
