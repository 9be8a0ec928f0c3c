#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Has the settings art cached, fills in the player, the round flag and the page addresses, and
// carries out the icons: the sound switches on the sound service, support, and the stage quality
// kept in the local store.
class PopupSettingsMediator : public BingoPopupMediator {
public:
    // Page addresses from the application parameters; the FAQ carries the player's id.
    static std::vector<std::string> pageUrls(const std::string& fan, const std::string& privacy, const std::string& tos,
                                             const std::string& faq, const std::string& playerId);

    void onRegister() override;
    void cleanUp() override;

private:
    void initView();
    bool isPlayingGame() const;
    void refresh();
    void iconClick(int type);

    std::vector<std::pair<std::shared_ptr<platform::display::DisplayObject>, platform::events::ListenerId>> _listeners;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo
