#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bingo/view/popups/BingoPopup.h"
#include "platform/display/MovieClip.h"

namespace bingo {

class PopupSettingsMediator;

// Sound effects, music, the calling voice, support and graphics quality as five icons, four
// information pages, the player's id and the app version; inside a room the way back to the
// lobby, which asks first while the player takes part in a round. Players under the European
// data rules get a link that shows and copies their key code.
class PopupSettings : public BingoPopup {
public:
    static constexpr int TYPE_SFX = 0;
    static constexpr int TYPE_MUSIC = 1;
    static constexpr int TYPE_CALLING_VOICE = 2;
    static constexpr int TYPE_SUPPORT = 3;
    static constexpr int TYPE_GRAPHICS = 4;
    static constexpr int ICON_COUNT = 5;

    void init(const std::string& userId, bool isPlayingGame);
    const std::array<std::shared_ptr<platform::display::MovieClip>, ICON_COUNT>& icons() const { return _icons; }
    void setIconEnable(int type, bool enabled);
    // The page addresses of "linkBtn0" to "linkBtn3", set by the mediator.
    std::vector<std::string> urls;
    // Opens a page in the system's browser; only web addresses are opened.
    static bool openPage(const std::string& url);
    // The key-code link, when the player has one.
    const std::shared_ptr<platform::display::TextField>& keyCodeLink() const { return _keyCodeLink; }
    void cleanUp() override;

protected:
    void closeBtnClickListener(platform::events::Event& event) override;

private:
    void keyCodeClick();
    void linkClick(const std::string& buttonName);
    void backToLobby();

    std::array<std::shared_ptr<platform::display::MovieClip>, ICON_COUNT> _icons{};
    std::shared_ptr<platform::display::TextField> _keyCodeLink;
    std::vector<std::pair<std::shared_ptr<platform::display::DisplayObject>, platform::events::ListenerId>> _listeners;
    std::shared_ptr<platform::display::DisplayObject> _lobbyBtn;
    bool _isPlayingGame = false;
};

}  // namespace bingo
