#pragma once

#include "bingo/core/view/popups/BingoBasePopupMediator.h"

namespace bingo {

class BingoPopup;

// Base of the game popups' mediators: hands the popup the player's guest flag and turns the
// popup's class requests into class-loading requests on the bus.
class BingoPopupMediator : public BingoBasePopupMediator {
public:
    void onRegister() override;
    void cleanUp() override;

protected:
    void classLoadRequestListener(platform::events::Event& event);
    std::shared_ptr<BingoPopup> bingoPopup() const;

private:
    std::weak_ptr<BingoPopup> _listened;
    platform::events::ListenerId _classListener = 0;
};

}  // namespace bingo
