/*
 * Turns a use of the ready booster into a free cell on the card. The listener set at registration
 * runs useBooster, which gathers the undaubed cells from the card view, picks one at random,
 * writes it to the card and room models and then announces it through events. The booster model
 * and the meter are reset last, so a use that finds no cell leaves the booster to be tried again.
 */
#include "bingo/roomextensions/carnival/generic/CompBoosterMediator.h"

#include <cmath>
#include <random>

#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/events/PowerupEvent.h"
#include "bingo/roomextensions/carnival/CarnivalBoosterModel.h"
#include "bingo/roomextensions/carnival/generic/CarnivalGameScreenView.h"
#include "bingo/roomextensions/carnival/generic/CarnivalRoomModel.h"
#include "bingo/roomextensions/carnival/generic/CompBooster.h"
#include "bingo/view/room/RoomView.h"
#include "bingo/view/room/card/CardView.h"
#include "bingo/vo/room/VOPlacePowerupOnCards.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"
#include "rules/models/room/powerup/PowerupTypes.h"

BINGO_REGISTER_CLASS(bingo::CompBoosterMediator,
                     "com.torvik.bingo.roomextensions.carnival.generic::CompBoosterMediator")

namespace bingo {

using platform::Value;

namespace {

constexpr double kSoundDelaySeconds = 0.05;

// Inherits the right to make the setter key, which the placement's init asks for.
struct VoKeys : core::nsVOSetter::Open {
    static core::nsVOSetter vo() { return nsVOSetterKey(); }
};

double randomUnit() {
    // Static, so the engine is seeded once and its sequence runs on from call to call.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0, 1)(engine);
}

}  // namespace

int CompBoosterMediator::pickCell(const std::vector<int>& undaubed, double random) {
    if (undaubed.empty()) return -1;
    // With 4 cells, 0.6 gives floor(2.4) = 2, the third cell. The min below keeps the index in
    // range even for a random number of 1, where 4 becomes 3.
    auto index = static_cast<std::size_t>(std::floor(random * static_cast<double>(undaubed.size())));
    return undaubed[std::min(index, undaubed.size() - 1)];
}

void CompBoosterMediator::onRegister() {
    PowerupMeterMediator::onRegister();
    if (_meter)
        _useListener =
            _meter->addEventListener(CompBooster::USE_BOOSTER, [this](platform::events::Event&) { useBooster(); });
}

void CompBoosterMediator::useBooster() {
    auto room = std::dynamic_pointer_cast<CarnivalRoomModel>(getInjectedInstance<RoomModel>());
    auto roomView = getInjectedInstance<RoomView>();
    auto* screen = roomView ? dynamic_cast<CarnivalGameScreenView*>(roomView->gameScreenView().get()) : nullptr;
    auto* model = room ? dynamic_cast<CarnivalBoosterModel*>(room->powerup().get()) : nullptr;
    auto card = screen ? screen->getCard(0) : nullptr;
    auto cardModel = room && !room->cards().empty() ? room->cards().front() : nullptr;
    // All parts are checked before anything is changed, so a missing one leaves no half-placed
    // booster.
    if (!model || !card || !cardModel) return;
    // Read up front because the steps below need the id and the model is reset at the end.
    const int id = static_cast<int>(model->stateValue());
    // Every cell of the card as it is built, column by column.
    std::vector<int> undaubed;
    // What is collected are cell ids, not indexes, and the id picked then serves as the position
    // in the card model. Empty places in a column are skipped.
    for (const auto& column : card->cells(nsViewSetterKey()))
        for (const auto& cell : column)
            if (cell && cell->daubState() == CellView::DAUB_TYPE_UNDAUBD) undaubed.push_back(cell->id());
    const int position = pickCell(undaubed, randomUnit());
    if (position < 0) {
        // No cell can take the free cell: it is not spent and stays ready.
        _meter->setState(nsViewSetterKey(), PowerupMeterModel::STATE_ACTIVE, id);
        return;
    }
    model->usedBoosters().push_back(id);
    Value placed = Value::object();
    placed.set("type", 1);
    placed.set("pos", position);
    placed.set("id", PowerupTypes::BSTR_FCLL1);
    Value data = Value::object();
    data.set("0", Value::array({placed}));
    auto placement = std::make_shared<VOPlacePowerupOnCards>(id);
    placement->init(VoKeys::vo(), data);
    cardModel->pushBooster(nsModelSetterKey(), position, id);
    // Only a free cell changes the cell's value, is recorded with the room and costs the player
    // one booster; another id still gets the events and the reset.
    if (PowerupTypes::isFreeCell(id)) {
        if (auto cell = cardModel->getCellByPos(position))
            cell->setPowerupValue(nsModelSetterKey(), CellModel::VALUE_FREE_CELL);
        room->useBooster(id, position);
        dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_BOOSTERS, -1));
    }
    dispatch(std::make_shared<BingoViralEvent>("12", Value(id), "boosterUer_" + std::to_string(id), 1));
    dispatch(std::make_shared<PowerupEvent>(PowerupEvent::PLACE_ON_CARDS, placement));
    const auto sound = PowerupTypes::SOUND_IDS.find(std::to_string(id));
    if (sound != PowerupTypes::SOUND_IDS.end()) {
        // The delayed call may fire after cleanUp, which drops the flag; the lock then fails and
        // the mediator is not touched.
        std::weak_ptr<bool> alive = _alive;
        const std::string soundId = sound->second;
        platform::tween::TweenEngine::shared().delayedCall(kSoundDelaySeconds, [this, alive, soundId] {
            if (alive.lock()) dispatch(std::make_shared<core::SoundPlayEvent>(soundId));
        });
    }
    model->reset();
    if (auto meter = std::dynamic_pointer_cast<CompBooster>(_meter)) meter->reset(model);
}

void CompBoosterMediator::cleanUp() {
    // The flag goes first to silence a sound still waiting, and the listener comes off before the
    // base clean-up, while the meter is still at hand.
    _alive.reset();
    if (_meter && _useListener) _meter->removeEventListener(_useListener);
    _useListener = 0;
    PowerupMeterMediator::cleanUp();
}

}  // namespace bingo
