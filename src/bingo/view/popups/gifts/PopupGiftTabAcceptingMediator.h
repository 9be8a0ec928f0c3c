#pragma once

#include <memory>

#include "bingo/core/view/BingoMediator.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

class PopupGiftTabAccepting;
class PopupVOGiftsAccept;

// Accepts a kind's gifts when its slot is pressed: as many requests as the day's allowance lets
// the player take (the others stay pending for another day), granted at once with their summed
// quantities, logged and told to the server; then the slot goes.
class PopupGiftTabAcceptingMediator : public BingoMediator, protected core::nsModelSetter::Open {
public:
    void onRegister() override;
    void cleanUp() override;

    // What one press does with a group.
    void acceptAll(const PopupVOGiftsAccept& group);

private:
    std::shared_ptr<PopupGiftTabAccepting> _tab;
    platform::events::ListenerId _acceptListener = 0;
};

}  // namespace bingo
