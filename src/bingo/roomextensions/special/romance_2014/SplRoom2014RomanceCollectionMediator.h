#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the romance room's collection data as every collection's is filled, then has the popup
// build its heart from it.
class SplRoom2014RomanceCollectionMediator : public PopupCollectionMediator {
protected:
    void initView() override;
};

}  // namespace bingo
