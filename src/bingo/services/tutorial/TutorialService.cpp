/*
 * Drives the tutorial as a chain of steps shown one at a time on the game overlay. Events from the
 * lobby, the buy-card screen, the number draw and the powerup meter start steps, and a finished
 * step may name its successor. Leaving a step is where most of the wiring happens: it adds the
 * listeners the next stage needs, sends the daub action or sets the next step. How many numbers
 * have been drawn decides which step fits, and delayed bingo tests bring in the bingo step.
 */
#include "bingo/services/tutorial/TutorialService.h"

#include <algorithm>
#include <stdexcept>

#include "bingo/core/view/BingoViewPort.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/PowerupEvent.h"
#include "bingo/events/TutorialEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/room/RoomView.h"
#include "bingo/view/room/buycard/BuyCardView.h"
#include "bingo/view/tutorial/TutorialStep.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/LogUpload.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/Injector.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::TutorialService, "com.torvik.bingo.services.tutorial::TutorialService")

namespace bingo {

using platform::Value;
using S = TutorialStep;

// Safe to repeat for the listeners, which are replaced; the mark that the first step was shown is
// kept, so that step does not come twice.
void TutorialService::initService(const Value&) {
    _numbersDrawn.clear();
    _player = getInjectedInstance<BingoPlayer>();
    dropListener(_lobbyListener);
    _lobbyListener =
        addEventListener(BingoUIEvent::ACTION_COMPLETE_LOBBY_ENTER, [this](platform::events::Event&) { lobbyReady(); });
    listenForBuyCard();
}

// Looked up on first use and then kept for later calls.
AppMemory& TutorialService::memory() {
    if (!_memory) _memory = AppMemory::of(injector());
    return *_memory;
}

// Setting the id to 0 marks the listener as gone, so dropping it twice is harmless.
void TutorialService::dropListener(platform::events::ListenerId& id) {
    if (id) removeEventListener(id);
    id = 0;
}

void TutorialService::listenForBuyCard() {
    dropListener(_buyCardListener);
    _buyCardListener =
        addEventListener(BingoRoomEvent::ADD_BUY_CARD, [this](platform::events::Event&) { buyCardScreenShown(); });
}

void TutorialService::lobbyReady() {
    if (_initiated) return;
    _initiated = true;
    dropListener(_lobbyListener);
    createAndAdd(S::STEP_0_ROOM_ENTER);
}

// The listener goes after the first buy-card screen for every player, but only one with exactly 1
// xp gets the step. Leaving the room-enter step arms it again.
void TutorialService::buyCardScreenShown() {
    const bool brandNew = _player && _player->xp() == 1;
    dropListener(_buyCardListener);
    if (brandNew) createAndAdd(S::STEP_1_BUY_CARD, oneCardSlotAim());
}

// The step's hole goes round the buy-card screen's one-card slot where it stands on the stage.
Value TutorialService::oneCardSlotAim() const {
    auto injector = this->injector();
    auto viewport = getInjectedInstance<BingoViewPort>();
    // A null value means there is no slot to aim at; the step is then created without an aim.
    if (!injector || !viewport || !injector->hasMapping<RoomView>()) return Value(nullptr);
    auto room = getInjectedInstance<RoomView>();
    auto screen = room ? std::dynamic_pointer_cast<BuyCardView>(room->buyCardView()) : nullptr;
    auto slot = screen ? screen->cardSlot(1) : nullptr;
    return slot ? TutorialStep::aimedAt(*slot, *viewport->gameOverlay()) : Value(nullptr);
}

// Throws when there is no room or card, so that "cannot tell" stays apart from "no bingo". Callers
// wrap it in the guard, which logs the failure.
bool TutorialService::firstCardHasBingo() const {
    auto injector = this->injector();
    if (!injector || !injector->hasMapping<RoomModel>()) throw std::runtime_error("no room model");
    auto room = getInjectedInstance<RoomModel>();
    if (!room || room->cards().empty() || !room->cards().front()) throw std::runtime_error("no first card");
    return room->cards().front()->hasABingo();
}

// Counts the drawn numbers and picks the step for each. The first brings the number-calling step,
// numbers 2 to 5 bring the further-daubs step while the card has no bingo, and later ones only
// test for a bingo. In special room mode the 5th number already belongs to the last group.
void TutorialService::numberCalled(const Value& data) {
    _numbersDrawn.push_back(data.get("new_number").toInt());
    const std::size_t n = _numbersDrawn.size();
    if (n == 1) {
        createAndAdd(S::STEP_2_NUMBER_CALLING);
        return;
    }
    if (n > 5 || (memory().tutorial.splRoomMode && n == 5)) {
        // The steps' own bingo tests stop at the 5th number, but the tutorial card completes its
        // first line later in an ordinary room: each further number of the first round tests
        // again, so that the bingo step comes with the card's first bingo.
        if (!memory().tutorial.gameSummaryDone &&
            std::find(_started.begin(), _started.end(), S::STEP_5_BINGO) == _started.end())
            armBingoTest();
        return;
    }
    if (n < 2) return;
    bool bingo = false;
    const bool ran = core::Guard::logged([&] { bingo = firstCardHasBingo(); });
    // The test threw, so nothing is known about the card and no step is started on a guess.
    if (!ran) return;
    if (bingo) return;
    _nextInLine = S::STEP_3_FURTHER_DAUBS;
    createNextStep();
}

// Waits until the meter is active, ignoring the updates before that, and then stops listening so
// the booster step starts once per arming.
void TutorialService::meterChanged() {
    auto injector = this->injector();
    auto room = injector && injector->hasMapping<RoomModel>() ? getInjectedInstance<RoomModel>() : nullptr;
    if (!room || !room->powerup() || room->powerup()->state() != PowerupMeterModel::STATE_ACTIVE) return;
    dropListener(_meterListener);
    createAndAdd(S::STEP_4_BOOSTER_USE);
}

// The old step is left before the new one is added, so its leaving effects happen even when an
// event cuts it short.
void TutorialService::createAndAdd(int id, const Value& params) {
    cleanCurrentStep();
    addStep(TutorialStep::create(id, params));
}

void TutorialService::addStep(const std::shared_ptr<TutorialStep>& step) {
    _stepListener =
        step->addEventListener(TutorialEvent::STEP_COMPLETE, [this](platform::events::Event&) { stepComplete(); });
    if (auto viewport = getInjectedInstance<BingoViewPort>()) viewport->gameOverlay()->addChild(step);
    // The step is recorded as current before it starts, so that one which completes during start()
    // is cleaned up properly.
    _currentStep = step;
    _started.push_back(step->type());
    step->start();
}

// The local pointer keeps the step alive while it is taken down. Leaving it can send events, and
// the closing comparison keeps a step that such an event may have put in its place.
void TutorialService::cleanCurrentStep() {
    if (!_currentStep) return;
    auto step = _currentStep;
    leaveStep(step->type());
    if (_stepListener) step->removeEventListener(_stepListener);
    _stepListener = 0;
    step->cleanUp();
    if (_currentStep == step) _currentStep = nullptr;
}

void TutorialService::sendDaubAction() {
    dispatch(std::make_shared<TutorialEvent>(TutorialEvent::USER_ACTION, Value(TutorialEvent::ACTION_DAUB)));
}

// The delay leaves a gap before the card is tested; the token and the cleaned check stop a test
// that outlives the service or its cleanup.
void TutorialService::armBingoTest() {
    std::weak_ptr<int> alive = _alive;
    platform::tween::TweenEngine::shared().delayedCall(BINGO_TEST_DELAY_SECONDS, [this, alive] {
        if (!alive.expired() && !isCleaned()) checkForBingo();
    });
}

// Runs for a completed step as well as for one replaced early, and sets up what must follow it.
void TutorialService::leaveStep(int id) {
    const std::size_t n = _numbersDrawn.size();
    switch (id) {
        case S::STEP_0_ROOM_ENTER:
            listenForBuyCard();
            break;
        case S::STEP_1_BUY_CARD:
            // Added once and kept until cleanup, because a second listener would count each drawn
            // number twice.
            if (!_numberListener)
                _numberListener =
                    addEventListener(core::BingoSFSEvent::NUMBER_DRAW, [this](platform::events::Event& e) {
                        auto* called = dynamic_cast<core::GameEvent*>(&e);
                        numberCalled(called && called->eventData() ? called->eventData()->data() : Value());
                    });
            break;
        case S::STEP_2_NUMBER_CALLING:
            // Together with the collection step's own case this gives the fixed run: number
            // calling, collection screen, first daub.
            _nextInLine = S::STEP_6_COLLECTION_SCREEN;
            break;
        case S::STEP_3_FIRST_DAUB:
            sendDaubAction();
            break;
        case S::STEP_3_FURTHER_DAUBS:
            sendDaubAction();
            // In an ordinary room the test begins with the 4th number.
            if (!memory().tutorial.splRoomMode && n > 3) armBingoTest();
            break;
        case S::STEP_4_BOOSTER_USE:
            // The booster step breaks into the run, so a successor set earlier is dropped. In an
            // ordinary room with 4 numbers drawn the further daubs follow; in special room mode a
            // bingo test follows, after a daub action if exactly 3 are drawn.
            _nextInLine = -1;
            if (n == 3) {
                if (memory().tutorial.splRoomMode) sendDaubAction();
            } else if (!memory().tutorial.splRoomMode && n == 4) {
                _nextInLine = S::STEP_3_FURTHER_DAUBS;
            }
            if (memory().tutorial.splRoomMode) armBingoTest();
            break;
        case S::STEP_5_BINGO:
            core::Log::log("Got the Bingo");
            startStallReports();
            break;
        case S::STEP_6_COLLECTION_SCREEN:
            // The meter is listened to only from here on, so the booster step cannot come before
            // the collection screen has been left.
            _nextInLine = S::STEP_3_FIRST_DAUB;
            dropListener(_meterListener);
            _meterListener =
                addEventListener(PowerupEvent::UPDATE, [this](platform::events::Event&) { meterChanged(); });
            break;
        default:
            break;
    }
}

// Cleaning comes first because leaving the step is what sets its successor; -1 means none, and the
// chain then waits for the next event.
void TutorialService::stepComplete() {
    cleanCurrentStep();
    if (_nextInLine > -1) createNextStep();
    _nextInLine = -1;
}

void TutorialService::createNextStep() {
    // Copied first because creating the step leaves the current one, which can overwrite the
    // member. If a 2nd number arrives during the number-calling step, leaving that step sets the
    // collection screen, but the further daubs still start and the reset below discards the other.
    const int next = _nextInLine;
    if (next == S::STEP_3_FIRST_DAUB || next == S::STEP_3_FURTHER_DAUBS || next == S::STEP_6_COLLECTION_SCREEN)
        createAndAdd(next);
    _nextInLine = -1;
}

// Guarded because the room may be gone by the time the delayed test runs; that is logged and no
// step starts.
void TutorialService::checkForBingo() {
    core::Guard::logged([&] {
        if (firstCardHasBingo()) createAndAdd(S::STEP_5_BINGO);
    });
}

void TutorialService::startStallReports() {
    // Shared by the whole chain of delayed reports, so each bingo step left starts a count of its
    // own.
    auto count = std::make_shared<int>(0);
    std::weak_ptr<int> alive = _alive;
    platform::tween::TweenEngine::shared().delayedCall(FIRST_STALL_REPORT_SECONDS, [this, alive, count] {
        if (!alive.expired() && !isCleaned()) stallReport(count);
    });
}

// Each report goes to the error endpoint; the log itself is uploaded with the first one only.
void TutorialService::stallReport(std::shared_ptr<int> count) {
    ++*count;
    // Reaching the game summary ends the chain without a report; otherwise it goes on until
    // STALL_REPORTS reports were sent.
    if (memory().tutorial.gameSummaryDone) return;
    core::Log::logError(STALL_MESSAGE + std::to_string(*count));
    if (*count == 1) core::LogUpload::flushLogTraces();
    if (*count >= STALL_REPORTS) return;
    std::weak_ptr<int> alive = _alive;
    platform::tween::TweenEngine::shared().delayedCall(NEXT_STALL_REPORT_SECONDS, [this, alive, count] {
        if (!alive.expired() && !isCleaned()) stallReport(count);
    });
}

// Drops the listeners held on the service itself; the delayed tests and reports stop by themselves
// through their cleaned check.
void TutorialService::cleanUp() {
    _player = nullptr;
    dropListener(_lobbyListener);
    dropListener(_buyCardListener);
    dropListener(_numberListener);
    dropListener(_meterListener);
    BingoService::cleanUp();
}

}  // namespace bingo
