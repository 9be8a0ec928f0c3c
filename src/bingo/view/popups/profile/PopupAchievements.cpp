/*
 * Lays out the achievements popup from one row of layout numbers: background and art, a masked
 * list of rows, an optional scroll bar and the footer count. build can be reached from
 * initAfterMediator, when the art classes are already pooled, or from the mediator once its
 * libraries are cached, and _built lets the layout happen once. The scroll bar moves the list
 * behind the mask and asks the popup for the row count.
 */
#include "bingo/view/popups/profile/PopupAchievements.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/Formatting.h"
#include "platform/art/ArtClass.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupAchievements, "com.torvik.bingo.view.popups.profile::PopupAchievements")

namespace bingo {

using platform::display::DisplayObjectContainer;
using platform::display::TextField;

void PopupAchievements::initAfterMediator() {
    BingoPopup::initAfterMediator();
    // Without both classes in the pool nothing is built here, and the mediator's callback calls
    // build later.
    if (_classPool && _classPool->getAsset("popupAchievement") && _classPool->getAsset("popupAchievementSlot")) build();
}

void PopupAchievements::build() {
    auto vo = std::dynamic_pointer_cast<PopupVOAchievements>(_vo);
    // _built is set after these checks, so a call that comes before the data is there does not use
    // up the one build.
    if (_built || !vo || _status >= STATUS_CLOSING) return;
    _built = true;
    addBg(BG_TYPE_1);
    setDisplayAsset("popupAchievement");
    if (!_display || _status >= STATUS_CLOSING) return;
    for (const auto& piece : {std::static_pointer_cast<platform::display::DisplayObject>(_display),
                              std::static_pointer_cast<platform::display::DisplayObject>(_bg)}) {
        if (!piece) continue;
        piece->setX(UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 0));
        piece->setY(UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 1));
    }
    const double rowStep = UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 4);
    _list = std::make_shared<platform::display::Sprite>();
    _list->setX(UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 2));
    _list->setY(UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 3));
    _display->addChild(_list);
    // The values from index 7 on go to each row as its own positions; a missing range gives the
    // rows an empty list.
    const auto positions = UILayout::getValuesRange(UILayoutKeys::POPUP_ACHIVEMENT, 7);
    std::vector<double> rowPositions = positions ? *positions : std::vector<double>{};
    const auto& items = vo->list();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto row = std::make_shared<ProfileAchievementItem>(items[i], rowPositions);
        row->setY(static_cast<double>(i) * rowStep);
        _rows.push_back(row);
        _list->addChild(row);
    }
    // The mask has the list's origin and the view's size, and sits beside the list in the display,
    // so it stays put while the list scrolls under it.
    auto mask = std::make_shared<platform::display::Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(
        UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 2), UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 3),
        UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 5), UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 6));
    mask->graphics().endFill();
    _display->addChild(mask);
    _list->setMask(mask);

    auto scrollArt = _classPool ? _classPool->getAsset("scrollbar1") : nullptr;
    auto scrollDisplay = scrollArt ? std::dynamic_pointer_cast<DisplayObjectContainer>(scrollArt->create()) : nullptr;
    if (scrollDisplay) {
        const double margin = UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 8);
        // Four rows are in view, and the margin after the last row is not counted. With a step of
        // 100, a margin of 10 and 6 items, 390 is visible out of 590.
        const double visible = 4 * rowStep - margin;
        const double content = static_cast<double>(items.size()) * rowStep - margin;
        // The track is as long as the visible list, at the layout's scale.
        _scrollbar = std::make_shared<BingoScrollbar>(
            scrollDisplay, shared_from_this(), UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 6), visible, content);
        _scrollbar->setX(UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 9));
        _scrollbar->setY(UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 10));
        std::weak_ptr<PopupAchievements> weak = std::static_pointer_cast<PopupAchievements>(shared_from_this());
        _scrollbar->setAutoUpdateForList(
            _list, UILayout::valueAt(UILayoutKeys::POPUP_ACHIVEMENT, 3),
            [weak] {
                // The popup owns the scroll bar, so the bar's callback holds it weakly and reports
                // no rows once it has gone.
                auto self = weak.lock();
                return self ? self->_rows.size() : std::size_t{0};
            },
            rowStep, -margin);
        _display->addChild(_scrollbar);
    }
    if (auto footer = std::dynamic_pointer_cast<TextField>(_display->getChildByName("footerTxt"))) {
        // Each placeholder is replaced in turn, so 3 completed of 10 reads "Achievement Completed:
        // 3/10".
        footer->setText(
            core::Formatting::replacedOnce(core::Formatting::replacedOnce("Achievement Completed: %c%/%t%", "%c%",
                                                                          std::to_string(vo->completedCount())),
                                           "%t%", std::to_string(items.size())));
    }
}

void PopupAchievements::cleanUp() {
    // The bar holds the list and a callback into this popup, so it is cleaned up before the rows
    // and list are let go.
    if (_scrollbar) _scrollbar->cleanUp();
    _scrollbar = nullptr;
    _rows.clear();
    _list = nullptr;
    BingoPopup::cleanUp();
}

}  // namespace bingo
