#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/events/ViralPostEvent.h"
#include "core/services/social/FBConnectorBase.h"

namespace core {
namespace {

// One share request of a run: its key (none when absent), its limit, and whether it may go.
struct PostCase {
    std::optional<std::string> key;
    int maxCount;
    bool sent;
};

TEST(FBConnectorBasePostCount, PostsWithAKeyAreCountedPerKeyUpToTheirLimit) {
    const std::vector<PostCase> run = {
        {std::string("roomEnter_3"), 1, true},
        {std::string("roomEnter_3"), 1, false},
        {std::string("roomEnter_3"), 1, false},
        {std::string("roomEnter_4"), 1, true},
        {std::nullopt, 1, true},
        {std::nullopt, 1, true},
        {std::string("gift"), 2, true},
        {std::string("gift"), 2, true},
        {std::string("gift"), 2, false},
        // A later request with a higher limit for a counted key goes on from the count so far.
        {std::string("roomEnter_3"), 2, true},
        {std::string("roomEnter_3"), 2, false},
        {std::string("blocked"), 0, false},
    };
    FBConnectorBase connector;
    for (std::size_t i = 0; i < run.size(); ++i) {
        ViralPostEvent request("6", run[i].key, run[i].maxCount);
        EXPECT_EQ(connector.countPost(*request.post()), run[i].sent) << "request " << i;
    }
    EXPECT_EQ(connector.postCount("roomEnter_3"), 2);
    EXPECT_EQ(connector.postCount("roomEnter_4"), 1);
    EXPECT_EQ(connector.postCount("gift"), 2);
    EXPECT_EQ(connector.postCount("blocked"), 0);
}

TEST(FBConnectorBasePostCount, TheDefaultLimitNeverDropsAPost) {
    FBConnectorBase connector;
    ViralPostEvent request("6", std::string("lvl_up"));
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(connector.countPost(*request.post())) << i;
    EXPECT_EQ(connector.postCount("lvl_up"), 1000);
}

}  // namespace
}  // namespace core
