/*
 * Serves cell ids in arrival order through the serve callback. Each accepted done call runs
 * next(), which asks the stop rule before it looks at the waiting marks; stopping is final.
 */
#include "bingo/roomextensions/special/generic/SplRoomMarkQueue.h"

namespace bingo {

SplRoomMarkQueue::SplRoomMarkQueue(Serve serve, std::function<bool()> stopRule)
    : _serve(std::move(serve)),
      _stopRule(std::move(stopRule)) {}

void SplRoomMarkQueue::push(int cellId) {
    if (_stopped) return;
    _waiting.push_back(cellId);
    if (!_busy) next();
}

void SplRoomMarkQueue::stop() {
    _stopped = true;
    _waiting.clear();
    _busy = false;
    ++_turn;
}

void SplRoomMarkQueue::next() {
    if (_stopped) return;
    if (_stopRule && _stopRule()) {
        stop();
        return;
    }
    if (_waiting.empty()) {
        _busy = false;
        return;
    }
    _busy = true;
    const int cellId = _waiting.front();
    _waiting.pop_front();
    // Both next() and stop() raise _turn, so a repeated done, or one that comes after a stop, no
    // longer matches its captured number and is ignored.
    const unsigned turn = ++_turn;
    std::weak_ptr<bool> alive = _alive;
    _serve(cellId, [this, alive, turn] {
        const auto flag = alive.lock();
        if (flag && *flag && turn == _turn) next();
    });
}

}  // namespace bingo
