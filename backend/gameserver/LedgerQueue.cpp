/*
 * Runs ledger work on one worker thread and sends the outcome back to whoever asked. The public
 * methods pack their arguments into a booking and push it; run takes all that is waiting, carries
 * it out inside one call of the ledger's together, and posts the answers afterwards. The mutex
 * guards the waiting bookings and the stop flag, while the ledger itself is used from the worker
 * alone and so needs no lock here.
 */
#include "backend/gameserver/LedgerQueue.h"

#include <pthread.h>

namespace backend {

// The worker starts inside this initialiser list. The thread is the last member declared, so the
// mutex, the queue and the flag it uses at once are already built; keep it last. The io_context is
// held by reference and must outlive the queue.
LedgerQueue::LedgerQueue(std::shared_ptr<PlayerLedger> ledger, asio::io_context& replies)
    : ledger_(std::move(ledger)),
      replies_(replies),
      thread_([this] { run(); }) {}

// The flag is set under the mutex so that the worker cannot miss it between testing its condition
// and going to sleep. The join then blocks until the waiting bookings have run. Answers already
// posted may be handled after that, which works because they capture the callback and results but
// not the queue.
LedgerQueue::~LedgerQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void LedgerQueue::cardsBought(const std::string& userId, const std::string& settingsRoomId, int roundId, int cards,
                              int cost, Paid done, asio::any_io_executor replyOn) {
    // Arguments are captured by value, since the booking runs after the caller's references may
    // have gone.
    push(
        [this, userId, settingsRoomId, roundId, cards, cost, done = std::move(done)]() -> Reply {
            const bool paid = ledger_->cardsBought(userId, settingsRoomId, roundId, cards, cost);
            // Success needs both halves: a purchase the ledger took is still reported as unpaid
            // when the commit fails.
            return [done, paid](bool committed) { done(paid && committed); };
        },
        std::move(replyOn));
}

void LedgerQueue::playerOf(const std::string& userId,
                           std::function<void(std::optional<int> level, std::optional<std::string> name)> done,
                           asio::any_io_executor replyOn) {
    push(
        [this, userId, done = std::move(done)]() -> Reply {
            const auto level = ledger_->level(userId);
            auto name = ledger_->name(userId);
            // A lookup does not use the commit result; what was read is handed back either way.
            return [done, level, name = std::move(name)](bool) { done(level, name); };
        },
        std::move(replyOn));
}

void LedgerQueue::collectionLevelOf(const std::string& userId, const std::string& settingsRoomId,
                                    std::function<void(std::optional<int> level)> done, asio::any_io_executor replyOn) {
    push(
        [this, userId, settingsRoomId, done = std::move(done)]() -> Reply {
            const auto level = ledger_->collectionLevel(userId, settingsRoomId);
            return [done, level](bool) { done(level); };
        },
        std::move(replyOn));
}

void LedgerQueue::savedCollectionOf(const std::string& userId, const std::string& settingsRoomId,
                                    std::function<void(std::optional<PlayerLedger::SavedCollection> saved)> done,
                                    asio::any_io_executor replyOn) {
    push(
        [this, userId, settingsRoomId, done = std::move(done)]() -> Reply {
            auto saved = ledger_->savedCollection(userId, settingsRoomId);
            return [done, saved = std::move(saved)](bool) { done(saved); };
        },
        std::move(replyOn));
}

void LedgerQueue::cancelPurchase(const std::string& userId, const std::string& settingsRoomId, int roundId) {
    push([this, userId, settingsRoomId, roundId]() -> Reply {
        ledger_->cancelPurchase(userId, settingsRoomId, roundId);
        // An empty reply tells run that there is nobody to answer.
        return nullptr;
    });
}

void LedgerQueue::roundRewards(const std::string& userId, const std::string& settingsRoomId, int roundId, int xp,
                               int chips, int coins, std::vector<std::pair<std::string, int>> items, int mostLevel) {
    push([this, userId, settingsRoomId, roundId, xp, chips, coins, items = std::move(items), mostLevel]() -> Reply {
        // Built here, so no value is shared with the game server's thread.
        auto rewards = platform::Value::object();
        rewards.set("xp", platform::Value(xp));
        rewards.set("chips", platform::Value(chips));
        rewards.set("coins", platform::Value(coins));
        auto won = platform::Value::object();
        for (const auto& [id, count] : items)
            won.set(id, platform::Value(count));
        rewards.set("coll_itms", won);
        if (mostLevel > 0) rewards.set("most_level", platform::Value(mostLevel));
        ledger_->roundRewards(userId, settingsRoomId, roundId, rewards);
        return nullptr;
    });
}

void LedgerQueue::push(Booking booking, asio::any_io_executor replyOn) {
    {
        std::lock_guard lock(mutex_);
        bookings_.push_back({std::move(booking), std::move(replyOn)});
    }
    wake_.notify_one();
}

void LedgerQueue::run() {
    pthread_setname_np(pthread_self(), "game-ledger");
    std::unique_lock lock(mutex_);
    for (;;) {
        // The condition is tested before sleeping, so bookings pushed while the last batch was
        // running are found even though their notification met no waiting thread.
        wake_.wait(lock, [this] { return stopping_ || !bookings_.empty(); });
        // Being awake with nothing queued means the queue is stopping. If bookings are still
        // waiting at that point, they are run first and the loop comes back here.
        if (bookings_.empty()) return;
        // What piled up meanwhile is booked in one go.
        auto batch = std::move(bookings_);
        // A moved-from deque is valid but its content is unspecified, so it is emptied explicitly
        // before new bookings join it. The lock is then released, so push does not wait while the
        // ledger works.
        bookings_.clear();
        lock.unlock();
        std::vector<std::pair<Reply, asio::any_io_executor>> replies;
        const bool committed = ledger_->together([&] {
            for (auto& queued : batch) {
                // Replies are only collected here, because the commit result they need is not
                // known until together returns.
                if (auto reply = queued.booking()) replies.emplace_back(std::move(reply), std::move(queued.replyOn));
            }
        });
        // Answers leave once the bookings are committed; a failed commit refuses them all.
        for (auto& [reply, replyOn] : replies) {
            auto answer = [reply = std::move(reply), committed] { reply(committed); };
            if (replyOn)
                asio::post(replyOn, std::move(answer));
            else
                asio::post(replies_, std::move(answer));
        }
        lock.lock();
    }
}

}  // namespace backend
