/*
 * Shows the room's win art with a sum of money on its badge and lets the badge pop in. The art
 * class arrives in the payload, and the sum in the good bingo's place field, where
 * SplRoom2014XmasCardView::addWinAnim has put it.
 */
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasBingoAnim.h"

#include "bingo/vo/room/VOBingoAnimGood.h"
#include "core/utils/Tweener.h"
#include "platform/art/ArtClass.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014XmasBingoAnim,
                     "com.torvik.bingo.roomextensions.special.xmas_2014::SplRoom2014XmasBingoAnim")

namespace bingo {

using namespace platform::display;
using platform::Value;

void SplRoom2014XmasBingoAnim::createUI() {
    setEnabled(false);
    const auto payload = _vo && _vo->payload ? _vo->payload->data() : Value();
    auto cls = payload.get("assetClass").native<platform::art::ArtClass>();
    _art = cls ? cls->create() : nullptr;
    if (!_art) {
        log("ERROR - the room's art has no goodBingoAnim");
        return;
    }
    addChild(_art);
    auto good = std::dynamic_pointer_cast<VOBingoAnimGood>(_vo);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_art);
    auto mc = art ? art->getChildByName("mc") : nullptr;
    auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(mc);
    // Here place is money, not a rank: 600 reads "$600". Without a good bingo's data the badge
    // reads "$0".
    if (auto field = box ? std::dynamic_pointer_cast<TextField>(box->getChildByName("rankTxt")) : nullptr)
        field->setText("$" + std::to_string(good ? good->place : 0));
    // A skipped animation leaves the badge at the art's own size, since the shrinking starts
    // below.
    if (!mc || (_vo && _vo->skipAnim)) return;
    mc->setScaleX(0.3);
    mc->setScaleY(0.3);
    // The badge grows from 0.3 past its size to 1.1, then settles at 1.
    auto steps = std::make_shared<core::Tweener>(mc);
    steps->push(0.4, core::scaledVars(1.1));
    steps->push(0.25, core::scaledVars(1));
    run(steps);
}

}  // namespace bingo
