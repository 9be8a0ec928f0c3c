/*
 * Keeps one listener for the end of preloading, with an id that is non-zero only while it is
 * registered: initService() adds it, and the event or cleanUp(), whichever comes first, removes
 * it.
 */
#include "bingo/device/services/BingoANEServices.h"

#include "bingo/events/BingoEvent.h"
#include "bingo/events/PreloaderEvent.h"

namespace bingo {

void BingoANEServices::initService(const platform::Value& params) {
    BingoService::initService(params);
    if (_preloaderListener) return;
    _preloaderListener =
        addEventListener(PreloaderEvent::COMPLETE, [this](platform::events::Event&) { preloaderCompleteListener(); });
}

// An override has to call this version, or the listener stays on and the hook runs again at the
// next COMPLETE event.
void BingoANEServices::preloaderCompleteListener() {
    removeEventListener(_preloaderListener);
    _preloaderListener = 0;
}

void BingoANEServices::addLoadingScreen() {
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
}

void BingoANEServices::removeLoadingScreen() {
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
}

void BingoANEServices::cleanUp() {
    if (_preloaderListener) removeEventListener(_preloaderListener);
    _preloaderListener = 0;
    BingoService::cleanUp();
}

}  // namespace bingo
