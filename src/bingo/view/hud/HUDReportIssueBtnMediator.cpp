/*
 * Turns the layout's report asset into a button, hands it to the view and listens for clicks. A
 * click builds the popup request, disables the button and dispatches the request; the popup data
 * carries a callback that enables the button again, so tapping meanwhile can't open a second
 * popup.
 */
#include "bingo/view/hud/HUDReportIssueBtnMediator.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/view/hud/HUDReportIssueBtn.h"
#include "bingo/view/popups/PopupByName.h"
#include "core/utils/UIUtils.h"
#include "core/vo/popup/PopupDataVO.h"
#include "platform/art/ArtClass.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/MouseEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::HUDReportIssueBtnMediator, "com.torvik.bingo.view.hud::HUDReportIssueBtnMediator")

namespace bingo {

void HUDReportIssueBtnMediator::onRegister() {
    BingoMediator::onRegister();
    auto view = std::dynamic_pointer_cast<HUDReportIssueBtn>(_view);
    if (!view) return;
    auto made = UILayout::getAsset(UILayoutKeys::ASSET_KEYS_REPORT_BTN).create();
    platform::display::DisplayObjectPtr art;
    // The layout can yield a ready display object or a class to instantiate; anything else leaves
    // art null.
    if (auto handle = std::dynamic_pointer_cast<platform::art::DisplayHandle>(made))
        art = handle->object();
    else if (auto cls = std::dynamic_pointer_cast<platform::art::ArtClass>(made))
        art = cls->create();
    // Art that is not a SimpleButton casts to null, which addBtn ignores, so no listener is added.
    view->addBtn(std::dynamic_pointer_cast<platform::display::SimpleButton>(art));
    if (view->btn()) {
        _clickListener = view->btn()->addEventListener(platform::display::MouseEvent::CLICK,
                                                       [this](platform::events::Event&) { clicked(); });
    }
}

void HUDReportIssueBtnMediator::clicked() {
    auto view = std::dynamic_pointer_cast<HUDReportIssueBtn>(_view);
    if (!view || !view->btn()) return;
    // A weak reference keeps the popup's callback from holding the button alive.
    std::weak_ptr<platform::display::SimpleButton> button = view->btn();
    auto vo = std::make_shared<core::PopupDataVO>(platform::Value::function([button] {
        if (auto b = button.lock()) core::UIUtils::enableDisplay(b, true);
    }));
    auto request = PopupByName::request("com.torvik.bingo.view.popups::PopupReportIssue", vo, true);
    // Checked before disabling, since without a popup nothing would enable the button again.
    if (!request) return;
    core::UIUtils::enableDisplay(view->btn(), false);
    dispatch(request);
}

void HUDReportIssueBtnMediator::cleanUp() {
    if (auto view = std::dynamic_pointer_cast<HUDReportIssueBtn>(_view); view && view->btn() && _clickListener) {
        view->btn()->removeEventListener(_clickListener);
    }
    _clickListener = 0;
    BingoMediator::cleanUp();
}

}  // namespace bingo
