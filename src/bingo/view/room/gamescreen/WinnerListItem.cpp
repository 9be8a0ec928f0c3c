#include "bingo/view/room/gamescreen/WinnerListItem.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/utils/BingoUtils.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace bingo {

using namespace platform::display;

WinnerListItem::WinnerListItem(const platform::art::ArtClassPtr& rowClass, int rank, const std::string& name,
                               const std::string& picture, double pictureSize) {
    _display = rowClass ? rowClass->create() : nullptr;
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    if (!art) return;
    addChild(_display);
    if (auto badge = std::dynamic_pointer_cast<MovieClip>(art->getChildByName("badgeMc")))
        badge->gotoAndStop(std::clamp(rank, 1, std::max(1, badge->totalFrames())));
    if (auto field = std::dynamic_pointer_cast<TextField>(art->getChildByName("nameTxt"))) field->setText(name);
    auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("picMc"));
    if (!holder) return;
    // The guest picture stands under every winner's own: a winner without a picture, or whose
    // picture never loads, still shows a face instead of an empty frame.
    if (auto guest = BingoUtils::guestPic(pictureSize)) {
        holder->addChild(guest);
        _picture = guest;
    }
    if (!name.empty() && !picture.empty())
        _picture = BingoUtils::loadProfilePic(picture, pictureSize, pictureSize, false);
    if (_picture && !_picture->parent()) holder->addChild(_picture);
}

}  // namespace bingo
