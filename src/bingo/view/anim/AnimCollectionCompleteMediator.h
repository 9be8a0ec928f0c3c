#pragma once

#include "bingo/view/anim/AnimBaseMediator.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

class AnimCollectionComplete;

// Claims the level once the animation's art shows: the server call, the level change, the
// reward and the completion record; a reset pressed meanwhile goes out after the claim's answer.
class AnimCollectionCompleteMediator : public AnimBaseMediator, private core::nsModelSetter::Open {
public:
    void onRegister() override;
    void cleanUp() override;

private:
    void claim();
    void continueClicked();

    std::shared_ptr<AnimCollectionComplete> _anim;
    platform::events::ListenerId _claimListener = 0;
    platform::events::ListenerId _continueListener = 0;
};

}  // namespace bingo
