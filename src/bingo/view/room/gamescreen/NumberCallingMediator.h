#pragma once

#include <memory>

#include "bingo/view/room/gamescreen/GameScreenComponentMediator.h"
#include "bingo/view/room/gamescreen/NumberCallingView.h"
#include "core/ns/nsViewSetter.h"

namespace bingo {

// Finishes the ball caller and hands it the server's final countdown.
class NumberCallingMediator : public GameScreenComponentMediator, protected core::nsViewSetter::Open {
public:
    void onRegister() override;
    void cleanUp() override;

protected:
    std::shared_ptr<NumberCallingView> _caller;

private:
    platform::events::ListenerId _countdownListener = 0;
};

}  // namespace bingo
