/*
 * Puts one collection item into its cell art: state frame, count text and winning pattern. The art
 * comes later than the cell itself, so code that needs it registers through whenReady, and init
 * runs that callback as its last step, when the cell is fully dressed.
 */
#include "bingo/view/popups/profile/ProfileCollectionItem.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/room/patterns/Pattern.h"
#include "bingo/utils/BingoUtils.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::ProfileCollectionItem, "com.torvik.bingo.view.popups.profile::ProfileCollectionItem")

namespace bingo {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;

void ProfileCollectionItem::init(const std::shared_ptr<MovieClip>& slot) {
    if (!slot || !_item) return;
    _slot = slot;
    addChild(slot);
    slot->gotoAndStop(_item->state);
    auto countBox = std::dynamic_pointer_cast<DisplayObjectContainer>(slot->getChildByName("countTxt"));
    if (auto txt = countBox ? std::dynamic_pointer_cast<TextField>(countBox->getChildByName("txt")) : nullptr) {
        // The text goes blank once the count reaches the display count: 2 of 5 reads "2/5", 5 of 5
        // shows nothing.
        txt->setText(_item->count >= _item->displayCount
                         ? std::string()
                         : std::to_string(_item->count) + "/" + std::to_string(_item->displayCount));
    }
    auto pattern = std::dynamic_pointer_cast<MovieClip>(slot->getChildByName("patternMc"));
    if (pattern && _item->pattern) {
        const auto& cells = *_item->pattern;
        // A lone -1 is a marker, not a cell to draw: it selects the art's second frame, and no
        // dots are created.
        if (cells.size() == 1 && cells.front() == -1) {
            pattern->gotoAndStop(2);
        } else {
            pattern->gotoAndStop(1);
            auto dots = BingoUtils::createPatten(cells, UILayout::valueAt(UILayoutKeys::POPUP_COLLECTION, 7),
                                                 UILayout::valueAt(UILayoutKeys::POPUP_COLLECTION, 10),
                                                 UILayout::valueAt(UILayoutKeys::POPUP_COLLECTION, 11),
                                                 _item->patternRowCount, PATTERN_COLOUR);
            dots->setX(UILayout::valueAt(UILayoutKeys::POPUP_COLLECTION, 8));
            dots->setY(UILayout::valueAt(UILayoutKeys::POPUP_COLLECTION, 9));
            pattern->addChild(dots);
        }
    } else if (pattern) {
        // Without a pattern the clip is hidden, so its default art does not show.
        pattern->setVisible(false);
    }
    // The callback is taken out and the member cleared before the call, so it runs once even if it
    // leads back into init or whenReady. The explicit null is needed because a moved-from
    // std::function has no specified content.
    if (auto ready = std::move(_ready)) {
        _ready = nullptr;
        ready();
    }
}

// Holds a single callback: a second one registered before the art arrives replaces the first. An
// init call that returns early leaves it waiting.
void ProfileCollectionItem::whenReady(std::function<void()> ready) {
    if (_slot)
        ready();
    else
        _ready = std::move(ready);
}

}  // namespace bingo
