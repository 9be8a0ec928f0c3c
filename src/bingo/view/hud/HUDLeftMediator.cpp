/*
 * Translates an icon id from the left column into one event on the context: a popup request, a
 * player event, a viral post or an advert trigger. The popups are asked for by class name with a
 * data object of their own, and nothing is kept between clicks.
 */
#include "bingo/view/hud/HUDLeftMediator.h"

#include "bingo/events/AdsEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/view/hud/HUDLeftView.h"
#include "bingo/view/popups/PopupByName.h"
#include "bingo/vo/popups/PopupVOGifts.h"
#include "bingo/vo/popups/PopupVOSettings.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "core/GameEnvironment.h"
#include "core/events/ViralPostEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::HUDLeftMediator, "com.torvik.bingo.view.hud::HUDLeftMediator")

namespace bingo {

void HUDLeftMediator::handleIconClick(int id) {
    auto view = column();
    // Without a view this is false; with one, its vo must already be set, as it is read unchecked.
    const bool homeMode = view && view->vo()->justHomeButtonMode;
    switch (id) {
        case HUDLeftView::ICON_SETTINGS:
            // The request can come back null, in which case the click does nothing; the gifts and
            // how-to-play cases check the same way.
            if (auto request = PopupByName::request("com.torvik.bingo.view.popups::PopupSettings",
                                                    std::make_shared<PopupVOSettings>(homeMode)))
                dispatch(request);
            break;
        case HUDLeftView::ICON_SHOP:
            // The store has no popup request of its own here: it is reached through the player's
            // not-enough-funds event.
            dispatch(std::make_shared<PlayerEvent>(
                PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
                std::make_shared<VONotEnoughFunds>(0, platform::Value(nullptr), false, false)));
            break;
        case HUDLeftView::ICON_GIFTS:
            if (auto request = PopupByName::request("com.torvik.bingo.view.popups.gifts::PopupGifts",
                                                    std::make_shared<PopupVOGifts>()))
                dispatch(request);
            break;
        case HUDLeftView::ICON_INVITE: {
            auto env = core::GameEnvironment::current();
            // The invitation goes out only when the environment exists and has this flag set;
            // otherwise the click is ignored.
            if (env && env->getBool("isAIRBuild")) {
                auto data = platform::Value::object();
                // The popup's class name travels inside the event's data, so this case makes no
                // popup request itself.
                data.set("popup", "com.torvik.bingo.view.popups.gifts::PopupGiftInviteFriendsSelector");
                dispatch(std::make_shared<core::ViralPostEvent>("14", std::nullopt, 1, platform::Callback(),
                                                                platform::Callback(), data));
            }
            break;
        }
        case HUDLeftView::ICON_TUTORIAL:
            if (auto request = PopupByName::request("com.torvik.bingo.view.popups::PopupHowToPlay",
                                                    std::make_shared<core::PopupDataVO>()))
                dispatch(request);
            break;
        case HUDLeftView::ICON_WATCH_AD_CREDITS:
        case HUDLeftView::ICON_WATCH_AD_COINS:
            // Both offers share one event type, and the trigger value in its payload tells credits
            // from coins.
            dispatch(std::make_shared<AdsEvent>(
                AdsEvent::TRIGGER_AD, std::make_shared<AdsEventVO>(id == HUDLeftView::ICON_WATCH_AD_CREDITS
                                                                       ? AdsEventVO::TRIGGER_HUD_ICON_CREDITS
                                                                       : AdsEventVO::TRIGGER_HUD_ICON_COINS)));
            break;
        // Ids without a case, ICON_HOME among them, are ignored here.
        default:
            break;
    }
}

}  // namespace bingo
