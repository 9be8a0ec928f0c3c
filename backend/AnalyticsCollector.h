#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/Database.h"
#include "platform/value/Value.h"

namespace backend {

// The stand-in for the analytics services: takes batches of tracker hits posted as JSON
// {"hits": [{tracker, type, name, ...}, ...]} and keeps every hit in the order received, so a test
// or a person can read the funnel back. A real endpoint can take its address in the boot-up
// parameters ("analytics_url").
class AnalyticsCollector {
public:
    static constexpr std::size_t MAX_HITS_PER_POST = 200;
    static constexpr std::size_t MAX_FIELD_TEXT = 256;

    explicit AnalyticsCollector(Database& db) : db_(db) {}

    bool createTables();
    // The number of hits stored, or -1 (with the reason) for a body that is not a batch of hits;
    // a refused batch stores nothing.
    int store(const std::string& body, std::string* error = nullptr);
    // Every stored hit, oldest first, as it was posted.
    std::vector<platform::Value> hits();
    // Only the hits of one tracker.
    std::vector<platform::Value> hits(const std::string& tracker);

private:
    Database& db_;
};

}  // namespace backend
