#pragma once

#include <memory>

#include "bingo/core/view/BingoView.h"
#include "core/ns/nsViewSetter.h"

namespace core {
class AssetsClassPool;
}

namespace bingo {

// Base of the chat and the winners list: one list clip of the panel art, which slides between
// its open and its hidden place.
class ChatWinnersTogglableView : public BingoView, protected core::nsViewSetter::Open {
public:
    static constexpr double SLIDE_SECONDS = 0.2;

    // Takes the list clip over from the panel art and puts it at the view's origin.
    void takeClip(core::nsViewSetter, platform::display::DisplayObjectPtr clip, double openY, double hiddenY);

    virtual void init(const std::shared_ptr<core::AssetsClassPool>& pool) { (void)pool; }
    void show() { slideTo(_openY); }
    void hide() { slideTo(_hiddenY); }
    double openY() const { return _openY; }
    double hiddenY() const { return _hiddenY; }
    void cleanUp() override;

protected:
    void slideTo(double y);
    // The named child of the list clip; null when the art lacks it.
    platform::display::DisplayObjectPtr part(const char* name) const;

    platform::display::DisplayObjectPtr _clip;
    double _openY = 0;
    double _hiddenY = 0;
};

}  // namespace bingo
