#pragma once

#include <memory>

#include "bingo/view/popups/profile/PopupCollection.h"
#include "platform/display/SimpleButton.h"

namespace bingo {

// The dice-match room's collection: the six die faces, each with a row of five marks; a face's
// item count ticks its marks, and five make it complete.
class SplRoom06Collection : public PopupCollection {
public:
    static constexpr int FACES = 6;
    // The marks a face can show.
    static constexpr int MAX_CHECK = 5;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

private:
    void showFace(int face, int count);

    platform::events::ListenerId _claimListener = 0;
    std::shared_ptr<platform::display::SimpleButton> _claimBtn;
};

}  // namespace bingo
