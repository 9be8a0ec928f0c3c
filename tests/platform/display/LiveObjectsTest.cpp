#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/display/DisplayEvent.h"
#include "platform/display/LiveObjects.h"
#include "platform/display/MovieClip.h"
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

// Those who keep something per object learn which objects went since they last looked, oldest
// first, or that too many went to be listed.
TEST(LiveObjects, TheObjectsGoneSinceACountAreListedWhileTheyAreFew) {
    const std::uint64_t seen = LiveObjects::departures();
    std::vector<std::uint64_t> gone;
    ASSERT_TRUE(LiveObjects::departedSince(seen, gone));
    EXPECT_TRUE(gone.empty());
    std::vector<std::uint64_t> serials;
    for (int i = 0; i < 3; ++i)
        serials.push_back(std::make_shared<Sprite>()->serial());
    ASSERT_TRUE(LiveObjects::departedSince(seen, gone));
    EXPECT_EQ(gone, serials);
    ASSERT_TRUE(LiveObjects::departedSince(seen + 1, gone));
    EXPECT_EQ(gone, std::vector<std::uint64_t>(serials.begin() + 1, serials.end()));

    for (int i = 0; i < 10000; ++i)
        std::make_shared<Sprite>();
    EXPECT_FALSE(LiveObjects::departedSince(seen, gone));
    ASSERT_TRUE(LiveObjects::departedSince(LiveObjects::departures() - 1, gone));
    EXPECT_EQ(gone.size(), 1u);
}

// The frame's walk lists clips and the objects that listened for frames, in the order they were
// made, and no other object.
TEST(LiveObjects, TheFramedWalkListsClipsAndFrameListenersOnly) {
    auto plain = std::make_shared<Sprite>();
    auto listener = std::make_shared<Sprite>();
    auto clip = std::make_shared<MovieClip>();
    auto later = std::make_shared<Sprite>();
    auto other = std::make_shared<Sprite>();
    other->addEventListener(DisplayEvent::ADDED, [](platform::events::Event&) {});
    later->addEventListener(DisplayEvent::ENTER_FRAME, [](platform::events::Event&) {});
    const auto id = listener->addEventListener(DisplayEvent::ENTER_FRAME, [](platform::events::Event&) {});
    // Listening once is enough: the stage goes on asking it.
    listener->removeEventListener(id);
    const std::vector<const DisplayObject*> mine = {plain.get(), listener.get(), clip.get(), later.get(), other.get()};
    std::vector<const DisplayObject*> walked;
    LiveObjects::forEachFramed([&](DisplayObject* object) {
        if (std::find(mine.begin(), mine.end(), object) != mine.end()) walked.push_back(object);
    });
    EXPECT_EQ(walked, (std::vector<const DisplayObject*>{listener.get(), clip.get(), later.get()}));
}
