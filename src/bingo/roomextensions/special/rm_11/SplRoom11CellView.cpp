/*
 * Lays a gift on a cell: the cell is daubed as called, an earlier gift is removed, and the new
 * clip stops at the requested frame. The mouse is switched off last, for the cell and its
 * children, even when no clip could be made.
 */
#include "bingo/roomextensions/special/rm_11/SplRoom11CellView.h"

#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MovieClip.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom11CellView, "com.torvik.bingo.roomextensions.special.rm_11::SplRoom11CellView")

namespace bingo {

using namespace platform::display;

void SplRoom11CellView::addCollItem(const platform::Value& giftClass, int frame) {
    daub(DAUB_TYPE_CALLED);
    if (_collItem) core::UIUtils::removeChild(_collItem);
    // A value that holds no art class leaves the cell without a gift picture, but still daubed.
    auto cls = giftClass.native<platform::art::ArtClass>();
    _collItem = cls ? cls->create() : nullptr;
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(_collItem)) clip->gotoAndStop(frame);
    if (_collItem) {
        _collItem->setMouseEnabled(false);
        addChild(_collItem);
    }
    setMouseEnabled(false);
    setMouseChildren(false);
}

}  // namespace bingo
