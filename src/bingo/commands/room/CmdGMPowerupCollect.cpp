/*
 * Spends a booster at once and settles it when the server answers. run() lowers the count, starts
 * listening and a timer, then sends the request. If acknowledged() comes first, it places the
 * booster and releases the command; if timedOut() comes first, it gives the booster back and sets
 * _lapsed but keeps listening until the game screen goes. _lapsed tells a late acknowledgement to
 * charge again, so the count moves -1, +1, -1 and ends one lower.
 */
#include "bingo/commands/room/CmdGMPowerupCollect.h"

#include "bingo/commands/room/RoundMarks.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/events/PowerupEvent.h"
#include "bingo/vo/room/VOPlacePowerupOnCards.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

BINGO_REGISTER_CLASS(bingo::CmdGMPowerupCollect, "com.torvik.bingo.commands.room::CmdGMPowerupCollect")

namespace bingo {

using platform::Value;

void CmdGMPowerupCollect::run() {
    auto in = injector();
    // All conditions are checked before the count is touched or the command detained, so a tap
    // outside an active game costs nothing.
    if (!in || !RoundMarks::isRoundActive(*in) || !_model || !_model->userIsInActiveGame() || !_model->powerup())
        return;
    _boosterId = static_cast<int>(_model->powerup()->stateValue());
    dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_BOOSTERS, -1));
    setDetainCounter(1);
    // The listener and the timer are in place before the command is sent, so even an answer that
    // arrives during the dispatch is heard.
    _listeners.add(eventDispatcher(), core::BingoSFSEvent::ACK_BOOSTER_USE, [this](platform::events::Event& e) {
        if (auto* reply = dynamic_cast<core::GameEvent*>(&e)) acknowledged(e, reply->eventData()->data());
    });
    _timeout = platform::tween::TweenEngine::shared().delayedCall(ACK_TIMEOUT_SECONDS, [this] { timedOut(); });
    auto params = Value::object();
    params.set("value", "boosterUse");
    dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AENT_APLY_BSTR, params));
}

void CmdGMPowerupCollect::acknowledged(platform::events::Event& event, const Value& data) {
    // Also drops the screen listener that timedOut() adds, so one request is settled only once.
    _listeners.removeAll();
    if (_timeout) _timeout->kill();
    if (_lapsed) {
        // The server did apply the booster given back: it is spent after all and is placed as
        // the server placed it. The answer is this older request's, not a newer one's.
        event.stopImmediatePropagation();
        dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_BOOSTERS, -1));
    }
    const int id = _boosterId;
    if (auto meter = _model->powerup()) meter->usedBoosters().push_back(id);
    auto placement = std::make_shared<VOPlacePowerupOnCards>(id);
    placement->init(nsVOSetterKey(), data);
    const auto& cards = _model->cards();
    for (std::size_t i = 0; i < placement->cardIds().size(); ++i) {
        const int index = placement->cardIds()[i];
        // cardIds and cellIds run in parallel: ids {0, 2} with cells {{5}, {7, 9}} mean cell 5 on
        // card 0 and cells 7 and 9 on card 2. If the player has two cards, index 2 is skipped
        // along with its cells.
        if (index < 0 || static_cast<std::size_t>(index) >= cards.size()) continue;
        const auto& card = cards[static_cast<std::size_t>(index)];
        for (int pos : placement->cellIds()[i]) {
            card->pushBooster(nsModelSetterKey(), pos, id);
            // Every booster is recorded on its card; only the free-cell kind also changes the
            // cell's own value.
            if (!PowerupTypes::isFreeCell(id)) continue;
            if (auto model = card->getCellByPos(pos))
                model->setPowerupValue(nsModelSetterKey(), CellModel::VALUE_FREE_CELL);
        }
    }
    dispatch(std::make_shared<BingoViralEvent>("12", Value(id), "boosterUer_" + std::to_string(id), 1));
    dispatch(std::make_shared<PowerupEvent>(PowerupEvent::PLACE_ON_CARDS, placement));
    const auto sound = PowerupTypes::SOUND_IDS.find(std::to_string(id));
    if (sound != PowerupTypes::SOUND_IDS.end()) {
        // The lambda owns the bus and the sound id because release() below runs before the delay
        // is over. An id without a sound entry stays silent.
        auto bus = eventDispatcher();
        const std::string soundId = sound->second;
        platform::tween::TweenEngine::shared().delayedCall(SOUND_DELAY_SECONDS, [bus, soundId] {
            bus->dispatchEvent(std::make_shared<core::SoundPlayEvent>(soundId));
        });
    }
    release();
}

void CmdGMPowerupCollect::timedOut() {
    log("ERROR - no acknowledgement of booster " + std::to_string(_boosterId) + "; the booster is given back");
    dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_BOOSTERS, 1));
    // A late answer may still come while the round's screen is up; after that nothing waits.
    _lapsed = true;
    _listeners.add(eventDispatcher(), BingoRoomEvent::REMOVE_GAMESCREEN, [this](platform::events::Event&) {
        _listeners.removeAll();
        release();
    });
}

void CmdGMPowerupCollect::cleanUp() {
    // The listeners and the timer call back through a raw this, so they must be gone before the
    // command is.
    _listeners.removeAll();
    if (_timeout) _timeout->kill();
    _timeout.reset();
    CmdRoom::cleanUp();
}

}  // namespace bingo
