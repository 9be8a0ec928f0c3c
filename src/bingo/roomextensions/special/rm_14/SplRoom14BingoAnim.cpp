/*
 * Dresses the scripted win once the base class has built it: the item id in the payload decides
 * whether the collection item is shown with its six sparks hidden, or the item and both glows are
 * hidden and the sparks left as they are.
 */
#include "bingo/roomextensions/special/rm_14/SplRoom14BingoAnim.h"

#include "platform/display/MovieClip.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom14BingoAnim, "com.torvik.bingo.roomextensions.special.rm_14::SplRoom14BingoAnim")

namespace bingo {

using namespace platform::display;

void SplRoom14BingoAnim::createUI() {
    BingoAnimWithScriptAnimator::createUI();
    if (!_scriptChild) return;
    const auto payload = _vo && _vo->payload ? _vo->payload->data() : platform::Value();
    // A payload without a numeric itemId counts as 0, which leaves the bursts alone.
    const int itemId = payload.get("itemId").isNumber() ? payload.get("itemId").toInt() : 0;
    auto item = std::dynamic_pointer_cast<MovieClip>(_scriptChild->getChildByName("collItem"));
    if (itemId > 0) {
        if (item) item->gotoAndStop(itemId);
        for (int n = 1; n <= 6; ++n) {
            auto spark = _scriptChild->getChildByName("spark" + std::to_string(n));
            if (!spark) continue;
            spark->setVisible(false);
            if (auto clip = std::dynamic_pointer_cast<MovieClip>(spark)) clip->stop();
        }
        return;
    }
    for (const char* name : {"collItem", "glow1", "glow2"})
        if (auto child = _scriptChild->getChildByName(name)) child->setVisible(false);
}

}  // namespace bingo
