/*
 * Acts on clicks passed on by id from the base mediator. Sales and promo clicks read their data
 * afresh from the player and the parameters, so a click does nothing when the offer or room is no
 * longer there. The login toggle opens a confirmation popup first, and the login event is sent
 * from that popup's callback.
 */
#include "bingo/view/hud/HUDRightMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/SalesEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/hud/HUDRightView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/events/UserLoginEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/models/AppParams.h"
#include "core/utils/UIUtils.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::HUDRightMediator, "com.torvik.bingo.view.hud::HUDRightMediator")

namespace bingo {

using platform::Value;

void HUDRightMediator::handleIconClick(int id) {
    switch (id) {
        case HUDRightView::ICON_SALES: {
            auto player = getInjectedInstance<BingoPlayer>();
            Value offers = player ? player->getData("popup_data") : Value(nullptr);
            // An empty list has no first offer, so at(0) is reached just with one or more.
            if (offers.isArray() && offers.length() > 0) {
                dispatch(std::make_shared<SalesEvent>(SalesEvent::OPEN_SALES_POPUP,
                                                      std::make_shared<core::EventDataVO>(offers.at(0))));
            }
            break;
        }
        case HUDRightView::ICON_FB_CONNECT:
            confirmLoginSwitch();
            break;
        case HUDRightView::ICON_PROMO: {
            auto params = getInjectedInstance<core::AppParams>();
            auto settings = getInjectedInstance<BingoSettingsXML>();
            Value promo = params ? params->getParam("promo_room") : Value(nullptr);
            const std::string roomType =
                promo.isObject() && !promo.get("room_type").isNullish() ? promo.get("room_type").toString() : "";
            // The room must be known to the settings as well as named in the parameters before the
            // player is sent there.
            if (!roomType.empty() && settings && settings->getRoomBySFSId(roomType).isContainer()) {
                dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ENTER_ROOM,
                                                        std::make_shared<EnterRoomEventVO>(roomType)));
            }
            break;
        }
        default:
            break;
    }
}

void HUDRightMediator::confirmLoginSwitch() {
    auto view = std::dynamic_pointer_cast<HUDRightView>(column());
    if (!view) return;
    // The login type is fixed here and copied into the callback, so the event sent matches the
    // question the player answered.
    const bool guest = view->isGuest();
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = "Exit Game";
    vo->body = guest ? "Are you sure you want to exit the game and connect with Facebook."
                     : "Are you sure want to logout and continue as Guest.";
    vo->totalButtons = 1;
    vo->buttonTexts = {std::string("EXIT")};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    vo->picture = PopupVOGeneric::PICTURE_EXIT;
    vo->firstButtonLeaves = true;
    // The popup may outlive this mediator, so the callback holds weak references and does not
    // capture this.
    std::weak_ptr<HUDRightView> weakView = view;
    std::weak_ptr<platform::events::EventDispatcher> bus = eventDispatcher();
    vo->callback = [bus, weakView, guest](const Value& button) {
        // Only button 1, EXIT, goes on; another value leaves the login as it is.
        if (button.toInt() != 1) return;
        auto column = weakView.lock();
        // Disables the toggle before the event goes out, so it can't ask for a second switch; a
        // column already cleaned up has no icon and is skipped.
        if (auto toggle = column ? column->getIcon(HUDRightView::ICON_FB_CONNECT) : nullptr) {
            core::UIUtils::enableDisplay(toggle->display(), false);
        }
        if (auto context = bus.lock()) {
            context->dispatchEvent(std::make_shared<core::UserLoginEvent>(
                guest ? core::UserLoginEvent::FB_CONNECT_CLICK : core::UserLoginEvent::FB_DIS_CONNECT_CLICK));
        }
    };
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

}  // namespace bingo
