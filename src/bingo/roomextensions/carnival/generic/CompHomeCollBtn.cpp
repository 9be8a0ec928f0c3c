/*
 * Takes one button out of a shared set of art, sizes it and makes a click on it ask for the
 * collection popup. Without the button the component stays empty and no listener is set, which
 * cleanUp allows for.
 */
#include "bingo/roomextensions/carnival/generic/CompHomeCollBtn.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/roomextensions/carnival/generic/CarnivalRoomModel.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CompHomeCollBtn, "com.torvik.bingo.roomextensions.carnival.generic::CompHomeCollBtn")

namespace bingo {

using namespace platform::display;

void CompHomeCollBtn::init(core::nsViewSetter, const std::shared_ptr<core::AssetsClassPool>& pool, const InitData&) {
    auto buttons =
        std::dynamic_pointer_cast<DisplayObjectContainer>(createArt(pool, AssetsKeys::GAME_COLLECTION_PATTERN_BUTTONS));
    // Only this child of the set is kept and shown, so it is placed and sized here by the
    // component's scale.
    _button = buttons ? buttons->getChildByName("collectionMc") : nullptr;
    if (!_button) return;
    _button->setX(74 * _scale);
    _button->setY(20 * _scale);
    _button->setWidth(71 * _scale);
    _button->setHeight(73 * _scale);
    addChild(_button);
    // The handler holds a bare pointer to this component, so the listener must be removed in
    // cleanUp before the component goes.
    _click = _button->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) {
        dispatchContextEvent(std::make_shared<BingoUIEvent>(
            BingoUIEvent::SHOW_POPUP_COLLECTION,
            std::make_shared<PopupVOCollection>(std::string(CarnivalRoomModel::COLLECTION_SFS_ID))));
    });
}

void CompHomeCollBtn::cleanUp() {
    if (_button && _click) _button->removeEventListener(_click);
    _click = 0;
    _button.reset();
    CompView::cleanUp();
}

}  // namespace bingo
