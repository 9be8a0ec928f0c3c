#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/display/LiveObjects.h"
#include "platform/display/Sprite.h"

using namespace platform::display;

// Many objects go and come: the survivors are still found by their serials and walked in the
// order they were made, the gone ones never.
TEST(LiveObjects, SurvivorsOfManyRemovalsAreFoundAndWalkedInOrder) {
    std::vector<std::shared_ptr<Sprite>> made;
    for (int i = 0; i < 3000; ++i)
        made.push_back(std::make_shared<Sprite>());
    std::vector<std::uint64_t> gone;
    for (std::size_t i = 0; i < made.size(); ++i)
        if (i % 10 != 3) {
            gone.push_back(made[i]->serial());
            made[i].reset();
        }
    std::erase(made, nullptr);
    // Some made after the removals, as the game does between frames.
    for (int i = 0; i < 5; ++i)
        made.push_back(std::make_shared<Sprite>());

    for (const auto& sprite : made)
        EXPECT_EQ(LiveObjects::find(sprite->serial()), sprite.get());
    for (std::uint64_t serial : gone)
        EXPECT_EQ(LiveObjects::find(serial), nullptr);
    std::vector<const DisplayObject*> walked;
    LiveObjects::forEach([&](DisplayObject* object) {
        if (std::any_of(made.begin(), made.end(), [&](const auto& s) { return s.get() == object; }))
            walked.push_back(object);
    });
    ASSERT_EQ(walked.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(walked[i], made[i].get());
}
