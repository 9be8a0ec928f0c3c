#pragma once

#include "backend/CollectionService.h"
#include "backend/Database.h"
#include "backend/TournamentService.h"
#include "backend/gameserver/PlayerLedger.h"

namespace backend {

// Books the game server's purchases and rewards on the players' records in the back end's
// database. The user id the zone login carries is the player's id. Each purchase is written to
// the open-rounds ledger in the same transaction as its charge, before the round is dealt, and
// leaves it when the round pays; what is still open when the back end starts belongs to rounds
// that never finished, and is refunded.
class DatabaseLedger : public PlayerLedger {
public:
    // collections, when given, keeps the items the rounds win ("coll_itms"); tournament, when
    // given, takes a tournament round for its cards and books the round's points.
    explicit DatabaseLedger(Database& db, CollectionService* collections = nullptr,
                            TournamentService* tournament = nullptr)
        : db_(db),
          collections_(collections),
          tournament_(tournament) {}

    bool createTables();
    // Gives back the charges of rounds that never finished; the number of purchases refunded.
    int refundUnfinishedRounds();

    bool together(const std::function<void()>& bookings) override;
    std::optional<int> level(const std::string& userId) override;
    std::optional<std::string> name(const std::string& userId) override;
    std::optional<int> collectionLevel(const std::string& userId, const std::string& settingsRoomId) override;
    std::optional<SavedCollection> savedCollection(const std::string& userId,
                                                   const std::string& settingsRoomId) override;

    bool cardsBought(const std::string& userId, const std::string& settingsRoomId, int roundId, int cards,
                     int cost) override;
    void cancelPurchase(const std::string& userId, const std::string& settingsRoomId, int roundId) override;
    void roundRewards(const std::string& userId, const std::string& settingsRoomId, int roundId,
                      const platform::Value& rewards) override;

private:
    Database& db_;
    CollectionService* collections_;
    TournamentService* tournament_;
};

}  // namespace backend
