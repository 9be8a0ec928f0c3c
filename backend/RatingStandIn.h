#pragma once

#include <cstdint>
#include <string>

#include "backend/Database.h"
#include "platform/value/Value.h"

namespace backend {

class HttpRouter;

// Stands in for the app store's ratings page and records the game's report that a player went
// there to rate ("User.updUsrRatting"); the report grants nothing.
//   GET /store/ratings?app=<app id>&store=<google | amazon>   the page, counted per store
class RatingStandIn {
public:
    static constexpr const char* PAGE_PATH = "/store/ratings";

    explicit RatingStandIn(Database& db) : db_(db) {}

    bool createTables();
    void addRoutes(HttpRouter& router);
    // "User.updUsrRatting": {rated: 1}; a second report keeps the first moment.
    platform::Value reportRated(std::int64_t userId, std::int64_t nowSeconds);
    bool hasRated(std::int64_t userId);
    // How often the ratings page of a store was opened.
    std::int64_t pageVisits(const std::string& store);

private:
    Database& db_;
};

}  // namespace backend
