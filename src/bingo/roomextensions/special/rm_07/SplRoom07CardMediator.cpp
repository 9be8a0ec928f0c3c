/*
 * Drives detonators and bomb blasts for one card between the view, the card model and the game
 * server. A cell that becomes a detonator raises an event, which is sent to the server; each drawn
 * number then lowers the running timers in newNumberListener(). When one runs out, the armed bombs
 * are collected and blastStep() works through them, scheduling itself again by later(). resume()
 * rebuilds the same state from saved data when the mediator registers. _detonatorsList holds the
 * cells that have gone off, and _alive stops delayed steps after cleanUp().
 */
#include "bingo/roomextensions/special/rm_07/SplRoom07CardMediator.h"

#include <algorithm>

#include "bingo/commands/room/RoundMarks.h"
#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CardModel.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CellModel.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/Guard.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/BombRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom07CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_07::SplRoom07CardMediator")

namespace bingo {

using platform::Value;

namespace {

constexpr int CELLS = 25;

Value intList(const std::vector<int>& values) {
    Value list = Value::array();
    for (int v : values)
        list.push(v);
    return list;
}

}  // namespace

void SplRoom07CardMediator::onRegister() {
    CardMediator::onRegister();
    _bombView = std::dynamic_pointer_cast<SplRoom07CardView>(_cardView);
    if (!_bombView) return;
    _detonatorsList.clear();
    _drawListener = addEventListener(core::BingoSFSEvent::NUMBER_DRAW, [this](platform::events::Event&) {
        core::Guard::logged([&] { newNumberListener(); });
    });
    for (int id = 0; id < CELLS; ++id) {
        auto cell = _bombView->bombCell(id);
        if (!cell) continue;
        // The listener is held by the cell itself, so it captures a plain pointer; a shared one
        // would make the cell keep itself alive.
        const SplRoom07CellView* raw = cell.get();
        _detonatorListeners.emplace_back(
            cell, cell->addEventListener(SplRoom07CellView::REGISTER_DETONATOR,
                                         [this, raw](platform::events::Event&) { detonatorRegisterListener(*raw); }));
    }
    resume();
    _bombView->mediatorReady();
}

// The handle is kept so that cleanUp() can kill the call, and the weak flag covers a step that
// still fires after that.
void SplRoom07CardMediator::later(double seconds, std::function<void()> step) {
    std::weak_ptr<bool> alive = _alive;
    _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(seconds, [alive, step = std::move(step)] {
        if (auto flag = alive.lock(); flag && *flag) step();
    }));
}

bool SplRoom07CardMediator::stopped() const {
    // A won card blasts no more: its marks no longer count.
    return !_bombView || _bombView->isCleaned() || !_bombView->active();
}

void SplRoom07CardMediator::detonatorRegisterListener(const SplRoom07CellView& cell) {
    auto room = getInjectedInstance<RoomModel>();
    if (!room || !_bombView) return;
    Value params = Value::object();
    params.set("cid", _bombView->id());
    params.set("pos", cell.id());
    // Saves how many numbers had been called when the detonator was made, not a drawn number. On a
    // rejoin, resume() gives this count to BombRoomRules::drawsLeft() to find the draws remaining.
    params.set("val", static_cast<int>(room->calledNumbers().size()));
    dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AEVT_SAVE_FRDATA, params));
}

void SplRoom07CardMediator::newNumberListener() {
    auto in = injector();
    if (!in || !RoundMarks::isRoundActive(*in) || stopped()) return;
    std::vector<int> goingOff;
    for (int id = 0; id < CELLS; ++id) {
        auto cell = _bombView->bombCell(id);
        if (!cell || cell->cellType() != SplRoom07CellModel::CELL_DETONATOR) continue;
        // A detonator that has gone off keeps its cell type, so this list is what stops it from
        // counting again.
        if (std::find(_detonatorsList.begin(), _detonatorsList.end(), id) != _detonatorsList.end()) continue;
        if (cell->state() < 1 || cell->state() > 9) continue;
        cell->setDetonatorTimer(cell->state() - 1);
        // The state is read again after the timer is lowered: a cell at 1 goes off on this draw,
        // one at 3 has two more to wait.
        if (cell->state() < 1) goingOff.push_back(id);
    }
    if (goingOff.empty()) return;
    // The view's daub() makes a detonator only while none is active, so the spent one is given up
    // here.
    _bombView->clearActiveDetonator();
    for (int id : goingOff) {
        _detonatorsList.push_back(id);
        _bombView->bombCell(id)->detonate([] {});
    }
    dispatch(std::make_shared<core::SoundPlayEvent>(SOUND_DETONATE));
    // The bombs are fixed at this moment, in rising cell order; one armed later is not part of
    // this chain. blastStep() takes from the back, so bombs in cells 3, 11 and 20 blast as 20, 11,
    // 3. The list is shared because every delayed step needs the same one.
    auto bombs = std::make_shared<std::vector<int>>();
    for (int id = 0; id < CELLS; ++id)
        if (auto cell = _bombView->bombCell(id); cell && cell->hasBomb()) bombs->push_back(id);
    blastStep(bombs, std::make_shared<bool>(false));
}

// Blasts one bomb and schedules the next. stopped() is asked again on every step, so a card that
// is won or cleaned up in the middle ends the chain. The shared soundPlayed flag lets the blast
// sound play once for the whole chain.
void SplRoom07CardMediator::blastStep(std::shared_ptr<std::vector<int>> bombs, std::shared_ptr<bool> soundPlayed) {
    core::Guard::logged([&] {
        if (bombs->empty() || stopped()) return;
        auto card = cardModel();
        if (!card) return;
        const int bombId = bombs->back();
        bombs->pop_back();
        auto bomb = _bombView->bombCell(bombId);
        if (!bomb) return;
        const auto cells = BombRoomRules::blastCells(bomb->cellType(), bombId);
        // Five-cell blasts start their cells at 0, 0.035, 0.07, 0.105 and 0.14 seconds, and the
        // next bomb follows after 0.025 + 5 * 0.035 = 0.2 seconds. Other sizes blast all cells
        // together, with the next bomb 0.025 seconds later.
        const double stagger = cells.size() == 5 ? CELL_STAGGER : 0;
        std::vector<int> positions, sequence;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            auto cell = _bombView->bombCell(cells[i]);
            if (!cell) continue;
            if (!card->hasMarked(cells[i])) {
                positions.push_back(cells[i]);
                // The sequence number is the count of marks before this one is added: with 7 cells
                // marked, the next gets 7. Cells already marked still show the blast but are not
                // marked or reported twice.
                sequence.push_back(static_cast<int>(card->markedNumbers().size()));
                card->addMarkedNum(nsModelSetterKey(), cells[i], cell->value());
            }
            cell->blast(static_cast<double>(i) * stagger);
            if (!*soundPlayed) {
                *soundPlayed = true;
                dispatch(std::make_shared<core::SoundPlayEvent>(SOUND_BLAST));
            }
        }
        // Scheduled before the return below, so a bomb that marks nothing new does not break the
        // chain.
        later(STEP_DELAY + stagger * static_cast<double>(cells.size()),
              [this, bombs, soundPlayed] { blastStep(bombs, soundPlayed); });
        if (positions.empty()) return;
        _cardView->updateBingoReady(nsViewSetterKey(), *card);
        Value params = Value::object();
        params.set("cid", _bombView->id());
        // "valid_pos" is the bomb's own cell. The two lists run in parallel: each entry of
        // "jsdbdSeq" belongs to the cell at the same place in "jsdbdPos".
        params.set("valid_pos", bombId);
        params.set("jsdbdPos", intList(positions));
        params.set("jsdbdSeq", intList(sequence));
        dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AEVT_DAUB_SPECL, params));
    });
}

// Restores detonators and spent bombs on a card that already has daubs; a card without any is left
// as it is.
void SplRoom07CardMediator::resume() {
    auto card = std::dynamic_pointer_cast<SplRoom07CardModel>(cardModel());
    auto room = getInjectedInstance<RoomModel>();
    if (!card || !room || card->daubSequences().empty()) return;
    const auto& values = card->detonatorValues();
    // The detonators by the draw they were made at, latest first; an entry names a cell once.
    std::vector<std::pair<int, int>> detonators;
    for (int id = 0; id < static_cast<int>(values.size()); ++id)
        if (values[static_cast<std::size_t>(id)] > 0) detonators.emplace_back(values[static_cast<std::size_t>(id)], id);
    // Saved values of 12 at cell 3 and 20 at cell 17 give (20, 17), (12, 3), so the front is the
    // newest detonator.
    std::stable_sort(detonators.begin(), detonators.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (detonators.empty()) return;
    std::vector<int> marked;
    // Keeps bombs and detonators in the order rejoinedMarks() gives, since a place in this list
    // decides below which bombs are spent.
    for (int id : SplRoomCardData::rejoinedMarks(*card, CELLS)) {
        auto cell = _bombView->bombCell(id);
        const bool detonator =
            std::any_of(detonators.begin(), detonators.end(), [id](const auto& d) { return d.second == id; });
        if (cell && (cell->isBombCell() || detonator)) marked.push_back(id);
    }
    const int called = static_cast<int>(room->calledNumbers().size());
    const auto [latestValue, latest] = detonators.front();
    const int remaining = BombRoomRules::drawsLeft(latestValue, called);
    // Bombs marked before the detonator that last went off have blasted already.
    int spentUpTo = -1;
    // If the newest detonator has run out, every marked bomb is spent. If it still runs, only
    // those up to the one before it are: with marks 4, 3, 9, 17 and detonators 17 and 3, bomb 4 is
    // cleared and bomb 9 stays armed.
    if (remaining <= 0) {
        spentUpTo = static_cast<int>(marked.size()) - 1;
    } else if (detonators.size() > 1) {
        const auto at = std::find(marked.begin(), marked.end(), detonators[1].second);
        if (at != marked.end()) spentUpTo = static_cast<int>(at - marked.begin());
    }
    for (int i = 0; i <= spentUpTo; ++i)
        if (auto cell = _bombView->bombCell(marked[static_cast<std::size_t>(i)]); cell && cell->isBombCell())
            cell->clearBomb();
    // All but the newest have gone off, and listing them keeps newNumberListener() from counting
    // them down.
    for (std::size_t i = 1; i < detonators.size(); ++i)
        _detonatorsList.push_back(detonators[i].second);
    auto cell = _bombView->bombCell(latest);
    if (!cell || cell->isBombCell()) return;
    cell->setToDetonator();
    // A detonator that ran out is shown as used and listed as gone off; it does not become the
    // view's active one again.
    if (remaining <= 0) {
        _detonatorsList.push_back(latest);
        cell->setDetonatorTimer(SplRoom07CellView::STATE_DET_USED);
        return;
    }
    cell->addDetonatorDisplay();
    cell->setDetonatorTimer(remaining);
    _bombView->resumeDetonator(latest);
}

// The flag goes first so that no delayed step runs during the teardown. Cells are held weakly, as
// they may be gone before their listeners are removed, and the base class cleans up last.
void SplRoom07CardMediator::cleanUp() {
    *_alive = false;
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    if (_drawListener) removeEventListener(_drawListener);
    _drawListener = 0;
    for (auto& [cell, id] : _detonatorListeners)
        if (auto c = cell.lock()) c->removeEventListener(id);
    _detonatorListeners.clear();
    _bombView.reset();
    CardMediator::cleanUp();
}

}  // namespace bingo
