#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

class HUDSideView;

// Base of the column mediators: hides icons on request and hands each icon click to the column's
// own handling by id.
class HUDSideMediator : public BingoMediator {
public:
    void onRegister() override;
    void cleanUp() override;

protected:
    virtual void handleIconClick(int id) { (void)id; }
    std::shared_ptr<HUDSideView> column() const;

private:
    platform::events::ListenerId _clickListener = 0;
    platform::events::ListenerId _hideListener = 0;
};

}  // namespace bingo
