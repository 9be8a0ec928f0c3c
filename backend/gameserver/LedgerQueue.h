#pragma once

#include "backend/gameserver/PlayerLedger.h"

#include <asio.hpp>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace backend {

// Books the game server's purchases and rewards on a thread of its own, so the game server's
// threads never wait on the database; an answer comes back on the executor the asker gives (its
// own thread), or else on the io_context the queue was made with. Bookings run in the order they
// were asked for, and all asked for run before it ends.
class LedgerQueue {
public:
    using Paid = std::function<void(bool paid)>;

    LedgerQueue(std::shared_ptr<PlayerLedger> ledger, asio::io_context& replies);
    ~LedgerQueue();
    LedgerQueue(const LedgerQueue&) = delete;
    LedgerQueue& operator=(const LedgerQueue&) = delete;

    void cardsBought(const std::string& userId, const std::string& settingsRoomId, int roundId, int cards, int cost,
                     Paid done, asio::any_io_executor replyOn = {});
    void cancelPurchase(const std::string& userId, const std::string& settingsRoomId, int roundId);
    // The player's stored level and name, each none when not known.
    void playerOf(const std::string& userId,
                  std::function<void(std::optional<int> level, std::optional<std::string> name)> done,
                  asio::any_io_executor replyOn = {});
    void collectionLevelOf(const std::string& userId, const std::string& settingsRoomId,
                           std::function<void(std::optional<int> level)> done, asio::any_io_executor replyOn = {});
    void savedCollectionOf(const std::string& userId, const std::string& settingsRoomId,
                           std::function<void(std::optional<PlayerLedger::SavedCollection> saved)> done,
                           asio::any_io_executor replyOn = {});
    // mostLevel above 0: credited only while the player's level is at most that.
    void roundRewards(const std::string& userId, const std::string& settingsRoomId, int roundId, int xp, int chips,
                      int coins, std::vector<std::pair<std::string, int>> items = {}, int mostLevel = 0);

private:
    // A booking gives the answer that goes back to the game server's thread, if any; it is told
    // whether the bookings were committed.
    using Reply = std::function<void(bool committed)>;
    using Booking = std::function<Reply()>;
    struct Queued {
        Booking booking;
        asio::any_io_executor replyOn;
    };

    void push(Booking booking, asio::any_io_executor replyOn = {});
    void run();

    std::shared_ptr<PlayerLedger> ledger_;
    asio::io_context& replies_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Queued> bookings_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace backend
