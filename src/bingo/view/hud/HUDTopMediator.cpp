/*
 * Initialises the top bar, then feeds it from player events: CHANGE re-reads the experience, while
 * the timer event carries the remaining time itself. Listeners are added after init, so the bar
 * exists when they run.
 */
#include "bingo/view/hud/HUDTopMediator.h"

#include <algorithm>

#include "bingo/events/PlayerEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/hud/HUDTopView.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/Guard.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::HUDTopMediator, "com.torvik.bingo.view.hud::HUDTopMediator")

namespace bingo {

void HUDTopMediator::onRegister() {
    BingoMediator::onRegister();
    _top = std::dynamic_pointer_cast<HUDTopView>(_view);
    if (!_top) return;
    _top->init(getInjectedInstance<core::AssetsClassPool>());
    _changeListener = addEventListener(PlayerEvent::CHANGE, [this](platform::events::Event&) { update(); });
    _timerListener = addEventListener(PlayerEvent::LOGIN_BONUS_TIMER_UPDATE, [this](platform::events::Event& event) {
        auto* timer = dynamic_cast<PlayerEvent*>(&event);
        // A negative time is raised to 0, which the view shows as empty text.
        if (_top && timer) _top->setRefillTime(std::max(0.0, timer->eventData()->data().toNumber()));
    });
    // Shows the current experience without waiting for the first CHANGE.
    update();
}

void HUDTopMediator::update() {
    core::Guard::reported([&] {
        auto player = getInjectedInstance<BingoPlayer>();
        if (_top && _top->xpBar() && player) _top->xpBar()->setXp(player->xp());
    });
}

void HUDTopMediator::cleanUp() {
    removeEventListener(_changeListener);
    removeEventListener(_timerListener);
    _changeListener = _timerListener = 0;
    // Dropping the view makes a late update do nothing.
    _top = nullptr;
    BingoMediator::cleanUp();
}

}  // namespace bingo
