// The collector keeps posted hits in order and refuses a malformed batch whole.
#include <gtest/gtest.h>

#include <string>

#include "backend/AnalyticsCollector.h"
#include "backend/Database.h"

namespace {

// Stores two good batches of two hits and one, then sends batches that must all fail. The final
// count of three shows that no refused batch left a part of itself behind.
TEST(AnalyticsCollectorTest, KeepsHitsInOrderAndRefusesBadBatchesWhole) {
    backend::Database db(":memory:");
    backend::AnalyticsCollector collector(db);
    ASSERT_TRUE(collector.createTables());
    EXPECT_EQ(collector.store(R"({"hits":[{"tracker":"flurry","type":"event","name":"A","params":{"x":1}},
                                          {"tracker":"googleAnalytics","type":"screenview","name":"Lobby"}]})"),
              2);
    EXPECT_EQ(collector.store(R"({"hits":[{"tracker":"flurry","type":"event","name":"B"}]})"), 1);

    struct Case {
        const char* body;
        const char* why;
    };
    // The last two cases differ in where they break: the one without a tracker starts with a valid
    // hit, which would turn up in the final count if hits were stored one by one.
    for (const Case& c :
         {Case{"not json", "not JSON"}, Case{"[]", "not an object"}, Case{R"({"hits":{}})", "no list"},
          Case{R"({"hits":[{"tracker":"flurry","type":"event"},{"type":"event"}]})", "a hit without tracker"},
          Case{R"({"hits":[{"tracker":"flurry","type":7}]})", "type not text"}}) {
        std::string error;
        EXPECT_EQ(collector.store(c.body, &error), -1) << c.why;
        EXPECT_FALSE(error.empty());
    }
    std::string many = R"({"hits":[)";
    // The loop runs to the limit inclusive, which makes one hit more than a post may carry.
    for (std::size_t i = 0; i <= backend::AnalyticsCollector::MAX_HITS_PER_POST; ++i)
        many += std::string(i ? "," : "") + R"({"tracker":"t","type":"event"})";
    EXPECT_EQ(collector.store(many + "]}"), -1) << "too many hits in one post";

    const auto hits = collector.hits();
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].get("name").toString(), "A");
    EXPECT_EQ(hits[0].get("params").get("x").toInt(), 1);
    EXPECT_EQ(hits[1].get("name").toString(), "Lobby");
    EXPECT_EQ(hits[2].get("name").toString(), "B");
    // A and B; the googleAnalytics hit is filtered out.
    EXPECT_EQ(collector.hits("flurry").size(), 2u);
}

}  // namespace
