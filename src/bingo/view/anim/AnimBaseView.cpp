/*
 * Requests an animation's art by asset id, shows it when it arrives and then lets the subclass set
 * it up in initAsset. Cleaning up removes the art and reports the end to the owner's callback.
 */
#include "bingo/view/anim/AnimBaseView.h"

#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/art/DisplayHandle.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::AnimBaseView, "com.torvik.bingo.view.anim::AnimBaseView")

namespace bingo {

AnimBaseView::AnimBaseView(platform::Callback callback, platform::Value callbackData)
    : _callback(std::move(callback)),
      _callbackData(std::move(callbackData)) {}

void AnimBaseView::play() {
    loadAsset();
}

void AnimBaseView::loadAsset() {
    // A subclass must set the id before play(), or nothing is requested.
    if (_assetId.empty()) return;
    // The load can outlast the view, so the callback must not keep it alive or touch it once it is
    // gone.
    std::weak_ptr<AnimBaseView> weak = std::static_pointer_cast<AnimBaseView>(shared_from_this());
    platform::Callback arrived([weak](const platform::Value& content) {
        auto self = weak.lock();
        auto display = platform::art::DisplayHandle::unwrap(content);
        if (self && display) self->assetLoadListener(display);
    });
    dispatchContextEvent(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID, std::make_shared<core::LoadAssetByIdEventVO>(_assetId), arrived));
}

void AnimBaseView::assetLoadListener(const platform::display::DisplayObjectPtr& display) {
    _display = display;
    addChild(display);
    initAsset();
}

void AnimBaseView::cleanUp() {
    if (_display && _display->parent()) _display->parent()->removeChild(_display);
    _display = nullptr;
    // Both members are emptied before the call, so a callback that cleans up this view again is
    // not run a second time.
    auto callback = std::move(_callback);
    auto data = std::move(_callbackData);
    _callback = {};
    _callbackData = platform::Value(nullptr);
    if (callback) {
        if (callback.arity() == 1)
            callback.call({data});
        else
            callback.call();
    }
    BingoView::cleanUp();
}

}  // namespace bingo
