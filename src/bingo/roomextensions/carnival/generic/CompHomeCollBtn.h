#pragma once

#include "bingo/roomextensions/carnival/generic/CompView.h"

namespace bingo {

// The carnival screen's collection button: it opens the balloon collection.
class CompHomeCollBtn : public CompView {
public:
    void init(core::nsViewSetter key, const std::shared_ptr<core::AssetsClassPool>& pool,
              const InitData& extra = {}) override;
    const platform::display::DisplayObjectPtr& button() const { return _button; }
    void cleanUp() override;

private:
    platform::display::DisplayObjectPtr _button;
    platform::events::ListenerId _click = 0;
};

}  // namespace bingo
