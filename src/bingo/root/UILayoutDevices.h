#pragma once

#include "bingo/root/UILayoutPC.h"

namespace bingo {

// Fills the layout table for a 2048 x 1536 game at art scale 2: the 1x table doubled, with the
// GPU-layer lobby menu's scale factors kept at their 1x values.
class UILayoutDevices : public UILayoutPC {
public:
    static void init();
    static void initAssets() { UILayoutPC::initAssets(); }
};

}  // namespace bingo
