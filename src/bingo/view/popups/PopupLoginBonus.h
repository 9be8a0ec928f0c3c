#pragma once

#include <memory>
#include <string>

#include "bingo/view/popups/BingoPopup.h"
#include "bingo/vo/popups/PopupVOLoginBonus.h"

namespace bingo {
class BingoPlayer;
}

namespace bingo {

// The periodic chip bonus: its base, level and collection parts and the total, claimed with the
// only button. A player who never paid and holds the chip limit is told so instead.
class PopupLoginBonus : public BingoPopup {
public:
    static constexpr const char* CLAIM_CLICK = "PopupLoginBonus.claimClick";

    // A player who never paid and holds at least the chip limit gets a notice instead of chips.
    static bool held(const BingoPlayer& player);

    // Builds and shows the popup once its art is in the class pool.
    void init();
    void setTip(const std::string& text);

protected:
    void closeBtnClickListener(platform::events::Event& event) override;

private:
    std::shared_ptr<PopupVOLoginBonus> data() const { return std::dynamic_pointer_cast<PopupVOLoginBonus>(_vo); }
    void showRefusal();

    bool _claimed = false;
};

}  // namespace bingo
