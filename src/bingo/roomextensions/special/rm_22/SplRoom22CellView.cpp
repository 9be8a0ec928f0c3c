/*
 * Keeps a cell's colour underlay and gift in step with its daub. The underlay goes when init or a
 * text state change finds the cell called, or when the card view reports a mark through
 * showMarked; the card view also adds and removes the centre's gift.
 */
#include "bingo/roomextensions/special/rm_22/SplRoom22CellView.h"

#include "bingo/roomextensions/special/rm_22/SplRoom22CellModel.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom22CellView, "com.torvik.bingo.roomextensions.special.rm_22::SplRoom22CellView")

namespace bingo {

using namespace platform::display;

SplRoom22CellView::SplRoom22CellView() {
    addChildAt(_colorLayer, 0);
    _colorLayer->setEnabled(false);
    _middleUpLayer->setEnabled(false);
    _topLayer->setAlpha(0);
}

void SplRoom22CellView::init(const LoadedClasses& loadedClasses,
                             const std::shared_ptr<core::AssetsClassPool>& classPool,
                             const std::shared_ptr<CellModel>& cellModel) {
    CellView::init(loadedClasses, classPool, cellModel);
    if (auto light = std::dynamic_pointer_cast<SplRoom22CellModel>(cellModel)) {
        _lightColor = light->lightColor();
        _color = light->color();
    }
    auto it = loadedClasses.find("colorCell");
    auto cls = it != loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
    auto underlay = cls ? std::dynamic_pointer_cast<MovieClip>(cls->create()) : nullptr;
    if (!underlay) {
        log("ERROR - no art", "colorCell");
        return;
    }
    // The colour value is itself the frame number, so a cell whose model is of another class stops
    // at the default, 5.
    underlay->gotoAndStop(_lightColor);
    underlay->setMouseEnabled(false);
    underlay->setMouseChildren(false);
    _underlay = underlay;
    _colorLayer->addChild(underlay);
    // The base init may have set the daub state before there was an underlay to remove, so it is
    // tested again.
    if (_daubState == DAUB_TYPE_CALLED) removeUnderlay();
}

void SplRoom22CellView::setTextState() {
    CellView::setTextState();
    if (_daubState == DAUB_TYPE_CALLED) removeUnderlay();
}

void SplRoom22CellView::showMarked() {
    // A dauber already on display is kept, so marking a cell twice does not daub it twice.
    if (!_dauber || !_dauber->parent()) daub(DAUB_TYPE_CALLED);
    removeUnderlay();
}

void SplRoom22CellView::removeUnderlay() {
    if (!_underlay) return;
    core::UIUtils::removeChildren(_colorLayer);
    _underlay.reset();
}

void SplRoom22CellView::addGift(const DisplayObjectPtr& art) {
    if (!art || _giftCleaned) return;
    art->setMouseEnabled(false);
    _gift = art;
    _middleUpLayer->addChild(art);
}

void SplRoom22CellView::cleanGift() {
    // Set even when there is no gift, so that a later addGift cannot put one on an opened cell.
    _giftCleaned = true;
    if (!_gift) return;
    core::UIUtils::removeChild(_gift);
    _gift.reset();
}

}  // namespace bingo
