#pragma once

#include <memory>

#include "bingo/view/room/card/bingowinanims/GoodBingoAnim.h"
#include "core/view/animator/ScriptAnimator.h"

namespace bingo {

// The win overlay of a special room: the room's own win art played under the keyframes of its
// configuration's "bingoScript". A room without either shows nothing rather than failing.
class BingoAnimWithScriptAnimator : public GoodBingoAnim {
public:
    BingoAnimWithScriptAnimator();

    const std::shared_ptr<core::ScriptAnimator>& scriptAnim() const { return _scriptAnim; }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& scriptChild() const { return _scriptChild; }

    void cleanUp() override;

protected:
    void createUI() override;

    std::shared_ptr<core::ScriptAnimator> _scriptAnim;
    std::shared_ptr<platform::display::DisplayObjectContainer> _scriptChild;
};

}  // namespace bingo
