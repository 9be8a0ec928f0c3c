/*
 * Requests two libraries one after the other, collection first and room second, and has the popup
 * built when the second is ready. Both callbacks stop once cleanUp has dropped _alive.
 */
#include "bingo/view/popups/profile/PopupAchievementsMediator.h"

#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/view/popups/profile/PopupAchievements.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupAchievementsMediator,
                     "com.torvik.bingo.view.popups.profile::PopupAchievementsMediator")

namespace bingo {

void PopupAchievementsMediator::onRegister() {
    BingoPopupMediator::onRegister();
    // The callbacks may come late: the weak flag is tested before the plain this is used, and the
    // popup is not kept alive by the wait.
    std::weak_ptr<bool> alive = _alive;
    std::weak_ptr<PopupAchievements> popup = std::dynamic_pointer_cast<PopupAchievements>(_popup);
    dispatch(std::make_shared<AssetsCacheEvent>(
        AssetsCacheEvent::TYPE_COLLECTION, platform::Callback([this, alive, popup] {
            if (!alive.lock()) return;
            dispatch(std::make_shared<AssetsCacheEvent>(AssetsCacheEvent::TYPE_ROOM, platform::Callback([alive, popup] {
                                                            auto shown = popup.lock();
                                                            if (alive.lock() && shown) shown->build();
                                                        })));
        })));
}

void PopupAchievementsMediator::cleanUp() {
    // Dropping the only strong reference makes the weak copies in pending callbacks expire.
    _alive.reset();
    BingoPopupMediator::cleanUp();
}

}  // namespace bingo
