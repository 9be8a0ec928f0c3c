#pragma once

#include <string>

#include "bingo/core/view/BingoView.h"
#include "platform/display/DisplayObject.h"
#include "platform/value/Callback.h"

namespace bingo {

// Base of the animations that load their art by settings asset id and call back when they are
// cleaned up. play() needs the view on the stage with its mediator, since the load request goes
// out through the view's context events.
class AnimBaseView : public BingoView {
public:
    explicit AnimBaseView(platform::Callback callback = {}, platform::Value callbackData = platform::Value(nullptr));

    void play();
    void cleanUp() override;

protected:
    virtual void loadAsset();
    virtual void assetLoadListener(const platform::display::DisplayObjectPtr& display);
    virtual void initAsset() {}

    std::string _assetId;
    platform::display::DisplayObjectPtr _display;
    platform::Callback _callback;
    platform::Value _callbackData;
};

}  // namespace bingo
