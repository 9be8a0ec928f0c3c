/*
 * Ties the experience bar to the player and the level-up service. Each finished fill leads to
 * checkLevelUp, which may ask for the next level and puts it on the badge before the answer is in.
 * The service's reply arrives as an event that either loads the new level's range or restores the
 * player's own level. The service holds the in-flight state, so that state survives a change of
 * bar.
 */
#include "bingo/view/hud/HUDXPProgressMediator.h"

#include "bingo/models/player/BingoPlayer.h"
#include "bingo/services/LevelUpService.h"
#include "bingo/view/hud/HUDXPProgress.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::HUDXPProgressMediator, "com.torvik.bingo.view.hud::HUDXPProgressMediator")

namespace bingo {

std::shared_ptr<LevelUpService> HUDXPProgressMediator::service() {
    auto injector = this->injector();
    if (!injector) return nullptr;
    // The service outlives every HUD; the first bar maps it when start-up has not.
    if (!injector->hasMapping<LevelUpService>()) injector->mapSingleton<LevelUpService>();
    return injector->getInstance<LevelUpService>();
}

void HUDXPProgressMediator::onRegister() {
    BingoMediator::onRegister();
    _bar = std::dynamic_pointer_cast<HUDXPProgress>(_view);
    auto player = getInjectedInstance<BingoPlayer>();
    if (!_bar || !player) return;
    _updateListener =
        _bar->addEventListener(HUDXPProgress::UPDATE, [this](platform::events::Event&) { checkLevelUp(); });
    _appliedListener =
        addEventListener(LevelUpService::LEVEL_APPLIED, [this](platform::events::Event&) { levelApplied(); });
    _failedListener =
        addEventListener(LevelUpService::LEVEL_FAILED, [this](platform::events::Event&) { levelFailed(); });
    _bar->loadProfilePic(player->picUrl(), player->isGuest());
    auto levelUp = service();
    // A call begun under an earlier bar may still be running; its pending level is shown, as that
    // bar did.
    _bar->setLevel(nsViewSetterKey(), levelUp && levelUp->inFlight() ? levelUp->pendingLevel() : player->level());
    // The range goes in before setXp, whose fill is measured against it, and the UPDATE listener
    // is already attached when that fill ends.
    _bar->initXPData(nsViewSetterKey(), player->getLevelData());
    _bar->setXp(player->xp());
}

// Reaching the top of the range is enough: with 100 to 300, 300 asks for a level and 299 does not.
void HUDXPProgressMediator::checkLevelUp() {
    auto player = getInjectedInstance<BingoPlayer>();
    auto levelUp = service();
    if (!_bar || !player || !levelUp || levelUp->inFlight()) return;
    // Without a level range there is nothing to complete.
    if (_bar->max() <= _bar->min() || _bar->xp() < _bar->max()) return;
    if (levelUp->requestLevelUp(_bar->reward())) _bar->setLevel(nsViewSetterKey(), levelUp->pendingLevel());
}

void HUDXPProgressMediator::levelApplied() {
    auto player = getInjectedInstance<BingoPlayer>();
    if (!_bar || !player) return;
    _bar->setLevel(nsViewSetterKey(), player->level());
    // The rule is checked against the new range by the fill the level's rise started (the top
    // bar refills on every player change), which ends after this.
    _bar->initXPData(nsViewSetterKey(), player->getLevelData());
}

// Only the badge ran ahead of the player, so the range and reward stay as they are.
void HUDXPProgressMediator::levelFailed() {
    auto player = getInjectedInstance<BingoPlayer>();
    if (_bar && player) _bar->setLevel(nsViewSetterKey(), player->level());
}

void HUDXPProgressMediator::cleanUp() {
    // The listener captures this mediator, so it has to leave the bar before the bar is let go.
    if (_bar && _updateListener) _bar->removeEventListener(_updateListener);
    _updateListener = 0;
    removeEventListener(_appliedListener);
    removeEventListener(_failedListener);
    _appliedListener = _failedListener = 0;
    _bar = nullptr;
    BingoMediator::cleanUp();
}

}  // namespace bingo
