#pragma once

#include <memory>

#include "bingo/core/view/BingoView.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/value/Value.h"

namespace bingo {

// The full-screen loading overlay: a dark cover that takes every tap, with a spinner turning in
// the middle of the game area.
class LoadingAnimation : public BingoView {
public:
    static const char* const ASSET_1x;
    static const char* const ASSET_2x;
    // The spinner's 25 frames in the short-key script format.
    static const char* const SCRIPT_STR;
    // SCRIPT_STR parsed once, on the first init.
    static platform::Value& SCRIPT_OBJ();
    static int scriptParses();

    void init();
    void cleanUp() override;
    const std::shared_ptr<core::ScriptAnimator>& animator() const { return _display; }

private:
    std::shared_ptr<core::ScriptAnimator> _display;
    std::shared_ptr<platform::display::Sprite> _holder;
};

}  // namespace bingo
