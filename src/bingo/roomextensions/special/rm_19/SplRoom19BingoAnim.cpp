/*
 * Decides whether the chest's shell holds a pearl. createUI lets the base class build the scripted
 * art first, because update looks the pearl up inside it, and then passes on the itemId of the
 * win's payload as the count.
 */
#include "bingo/roomextensions/special/rm_19/SplRoom19BingoAnim.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom19BingoAnim, "com.torvik.bingo.roomextensions.special.rm_19::SplRoom19BingoAnim")

namespace bingo {

using namespace platform::display;

namespace {

DisplayObjectPtr pearlOf(const std::shared_ptr<DisplayObjectContainer>& art) {
    auto shell = art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("shell")) : nullptr;
    return shell ? shell->getChildByName("pearl") : nullptr;
}

}  // namespace

void SplRoom19BingoAnim::createUI() {
    BingoAnimWithScriptAnimator::createUI();
    const auto payload = _vo && _vo->payload ? _vo->payload->data() : platform::Value();
    // An itemId that is not a number counts as 0 and hides the pearl.
    update(payload.get("itemId").isNumber() ? payload.get("itemId").toInt() : 0);
}

void SplRoom19BingoAnim::update(int count) {
    if (auto pearl = pearlOf(_scriptChild)) pearl->setVisible(count > 0);
}

bool SplRoom19BingoAnim::pearlShown() const {
    auto pearl = pearlOf(_scriptChild);
    return pearl && pearl->visible();
}

}  // namespace bingo
