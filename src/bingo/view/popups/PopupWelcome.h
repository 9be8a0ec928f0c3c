#pragma once

#include "bingo/view/popups/BingoPopup.h"

namespace bingo {

// Offers a new player to skip the tutorial or to watch it; watching queues the general
// how-to-play popup. It fetches its own art.
class PopupWelcome : public BingoPopup {
public:
    static constexpr const char* ASSET_ID = "130";

protected:
    void initAfterMediator() override;
    void loadCompleteListener(platform::display::DisplayObjectPtr display,
                              const platform::Value& data = platform::Value(nullptr)) override;
    void closeBtnClickListener(platform::events::Event& event) override;

private:
    std::shared_ptr<platform::display::SimpleButton> _tutorialBtn;
    std::shared_ptr<platform::display::SimpleButton> _skipBtn;
};

}  // namespace bingo
