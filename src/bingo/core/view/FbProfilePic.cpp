/*
 * Takes the player's picture off the display when the context dispatcher sends SCREENSHOT_START
 * and puts it back on SCREENSHOT_END. Both listeners capture this, so cleanUp and the destructor
 * remove them.
 */
#include "bingo/core/view/FbProfilePic.h"

#include "bingo/events/BingoEvent.h"
#include "core/GameEnvironment.h"

namespace bingo {

FbProfilePic::FbProfilePic() {
    auto env = core::GameEnvironment::current();
    auto dispatcher =
        env ? env->getNative<platform::events::EventDispatcher>(core::GameEnvironment::KEY_CONTEXT_DISPATCHER)
            : nullptr;
    if (!dispatcher) return;
    _contextDisptacher = dispatcher;
    _startListener = dispatcher->addEventListener(BingoEvent::SCREENSHOT_START, [this](platform::events::Event&) {
        // _pic still owns the picture while it is detached. The parent check leaves a picture
        // alone once it sits in another container.
        if (_pic && _pic->parent() == this) removeChild(_pic);
    });
    _endListener = dispatcher->addEventListener(BingoEvent::SCREENSHOT_END, [this](platform::events::Event&) {
        if (_pic) addChild(_pic);
    });
}

FbProfilePic::~FbProfilePic() {
    stopListening();
}

void FbProfilePic::addPic(const platform::display::DisplayObjectPtr& picture) {
    if (!picture) return;
    addChild(picture);
    _pic = picture;
}

void FbProfilePic::stopListening() {
    // The dispatcher is held weakly and may already be gone. Resetting the pointer and the ids
    // makes a second call, such as the destructor's after cleanUp, do nothing.
    if (auto dispatcher = _contextDisptacher.lock()) {
        dispatcher->removeEventListener(_startListener);
        dispatcher->removeEventListener(_endListener);
    }
    _contextDisptacher.reset();
    _startListener = _endListener = 0;
}

void FbProfilePic::cleanUp() {
    if (_pic && _pic->parent() == this) removeChild(_pic);
    _pic.reset();
    stopListening();
    core::FlashSprite::cleanUp();
}

}  // namespace bingo
