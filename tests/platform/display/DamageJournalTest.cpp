#include "platform/display/DamageJournal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/Shape.h"

namespace platform::display {
namespace {

// A stage that is never drawn (a headless run) keeps noting damage for hours: objects come and
// go by the thousand, and the journal must keep neither their memory nor an endless list.
TEST(DamageJournal, AJournalNeverTakenKeepsTheLivingAndCoversEveryArea) {
    DamageJournal journal;
    std::vector<std::shared_ptr<Shape>> living;
    std::vector<std::weak_ptr<Shape>> gone;
    for (int i = 0; i < 20000; ++i) {
        auto passing = std::make_shared<Shape>();
        journal.addObject(passing);
        gone.push_back(passing);
        journal.addRect(Rectangle(i, i % 7, 2, 3), static_cast<std::uint64_t>(i + 1));
        if (i % 500 == 0) {
            living.push_back(std::make_shared<Shape>());
            journal.addObject(living.back());
        }
    }
    std::vector<Rectangle> rects;
    std::vector<std::weak_ptr<const DisplayObject>> objects;
    journal.take(rects, objects);

    EXPECT_LT(objects.size(), 4096u) << "the entries of objects that are gone were dropped";
    for (const auto& shape : living) {
        EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o.lock() == shape; }))
            << "every living object stays listed";
    }
    ASSERT_FALSE(rects.empty());
    EXPECT_LE(rects.size(), 1024u);
    Rectangle all = rects.front();
    for (const auto& r : rects)
        all = all.unite(r);
    EXPECT_EQ(all.x, 0);
    EXPECT_EQ(all.y, 0);
    EXPECT_EQ(all.x + all.width, 20001);
    EXPECT_EQ(all.y + all.height, 9) << "the merged areas still cover every area noted";

    journal.addObject(living.front());
    journal.take(rects, objects);
    EXPECT_EQ(objects.size(), 1u) << "a taken journal starts afresh";
    EXPECT_TRUE(rects.empty());
}

}  // namespace
}  // namespace platform::display
