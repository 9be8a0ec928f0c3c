#pragma once

#include <memory>

#include "bingo/roomextensions/special/rm_03/SplRoom03CardView.h"
#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// Reports a gem's row blast to the game server: the row's cells not yet in the card's daub
// sequence join it at once and go out in one "rae28"; the view daubs them when its blast ends.
class SplRoom03CardMediator : public CardMediator {
public:
    static constexpr const char* SOUND_BLAST = "52";

    void onRegister() override;
    void cleanUp() override;

private:
    void cellDaubListener(int cellId);

    std::shared_ptr<SplRoom03CardView> _gemView;
    platform::events::ListenerId _daubListener = 0;
};

}  // namespace bingo
