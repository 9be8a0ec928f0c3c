#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace bingo {

// A card's marks waiting for their room animation, served one at a time: the next starts when
// the served one says it is done. The stop rule (a won card, a cleaned view) is asked before
// each; once it holds, or once stopped, the queue drops what waits and takes nothing more.
class SplRoomMarkQueue {
public:
    using Done = std::function<void()>;
    using Serve = std::function<void(int cellId, const Done& done)>;

    SplRoomMarkQueue(Serve serve, std::function<bool()> stopRule);
    ~SplRoomMarkQueue() { *_alive = false; }
    SplRoomMarkQueue(const SplRoomMarkQueue&) = delete;
    SplRoomMarkQueue& operator=(const SplRoomMarkQueue&) = delete;

    void push(int cellId);
    void stop();
    bool busy() const { return _busy; }
    bool stopped() const { return _stopped; }
    std::size_t waiting() const { return _waiting.size(); }

private:
    void next();

    Serve _serve;
    std::function<bool()> _stopRule;
    std::deque<int> _waiting;
    bool _busy = false;
    bool _stopped = false;
    // Each served mark's done counts once, however often it is called.
    unsigned _turn = 0;
    // A done called after the queue went does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
