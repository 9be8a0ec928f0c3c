#pragma once

#include "bingo/view/popups/BingoPopup.h"

namespace bingo {

// Introduces the tournament room; its play button takes the player there.
class PopupTournIntroType1 : public BingoPopup {
public:
    static constexpr const char* ASSET_ID = "150";
    static constexpr const char* ROOM_TYPE = "room_10_card4";

    void showArt(platform::display::DisplayObjectPtr display);

protected:
    void closeBtnClickListener(platform::events::Event& event) override;

private:
    std::shared_ptr<platform::display::SimpleButton> _playBtn;
};

}  // namespace bingo
