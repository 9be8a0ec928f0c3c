#include "backend/RatingStandIn.h"

#include "backend/HttpRouter.h"

namespace backend {

using platform::Value;

bool RatingStandIn::createTables() {
    auto guard = db_.writing();
    return db_.execute(
               "CREATE TABLE IF NOT EXISTS ratings (player_id INTEGER PRIMARY KEY, rated_at INTEGER NOT NULL)") &&
           db_.execute("CREATE TABLE IF NOT EXISTS rating_pages (store TEXT PRIMARY KEY, visits INTEGER NOT NULL)");
}

void RatingStandIn::addRoutes(HttpRouter& router) {
    // The handler holds a pointer to this object, which must outlive the router's use of the
    // route.
    router.get(PAGE_PATH, [this](const HttpRequest& req, HttpResponse& res) {
        // Only the two stores the game knows; anything else counts as the default one.
        const std::string store = req.param("store") == "amazon" ? "amazon" : "google";
        {
            auto guard = db_.writing();
            // The first visit inserts a row with 1; the next one hits the store's key and makes it
            // 2.
            Database::Statement count(db_, "INSERT INTO rating_pages (store, visits) VALUES (?1, 1)"
                                           " ON CONFLICT(store) DO UPDATE SET visits = visits + 1");
            count.bind(1, store).run();
        }
        res.set("<html><body><h1>Rate Bingo Party</h1><p>Thank you for rating us!</p></body></html>", "text/html");
    });
}

Value RatingStandIn::reportRated(std::int64_t userId, std::int64_t nowSeconds) {
    auto guard = db_.writing();
    // A repeated report hits the player's key and is ignored, so the first time stays and the
    // reply is still rated 1.
    Database::Statement mark(db_, "INSERT OR IGNORE INTO ratings (player_id, rated_at) VALUES (?1, ?2)");
    Value reply = Value::object();
    if (!mark.bind(1, userId).bind(2, nowSeconds).run()) {
        reply.set("error", 4);
        reply.set("message", "not saved");
        return reply;
    }
    reply.set("rated", 1);
    return reply;
}

bool RatingStandIn::hasRated(std::int64_t userId) {
    auto guard = db_.lock();
    Database::Statement find(db_, "SELECT 1 FROM ratings WHERE player_id = ?1");
    find.bind(1, userId);
    // The row's existence is the answer; its time is not looked at.
    return find.step();
}

std::int64_t RatingStandIn::pageVisits(const std::string& store) {
    auto guard = db_.lock();
    Database::Statement find(db_, "SELECT visits FROM rating_pages WHERE store = ?1");
    find.bind(1, store);
    // A store whose page was never opened has no row and counts as 0.
    return find.step() ? find.integer(0) : 0;
}

}  // namespace backend
