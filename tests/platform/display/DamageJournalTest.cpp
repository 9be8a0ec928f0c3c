/*
 * Exercises the damage journal in two ways: filled by hand and left untaken for 20000 rounds, and
 * filled by a stage whose objects change. take() hands over the areas and objects noted since the
 * last take and leaves the journal empty, so a test also calls it to mark where its measuring
 * starts. Objects come back as weak pointers that must be locked before use. Areas may have been
 * merged, so the tests check what they cover together, not the single rectangles.
 */
#include "platform/display/DamageJournal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform::display {
namespace {

// A stage that is never drawn (a headless run) keeps noting damage for hours: objects come and
// go by the thousand, and the journal must keep neither their memory nor an endless list.
TEST(DamageJournal, AJournalNeverTakenKeepsTheLivingAndCoversEveryArea) {
    DamageJournal journal;
    std::vector<std::shared_ptr<Shape>> living;
    std::vector<std::weak_ptr<Shape>> gone;
    // Each passing shape dies at the end of its round, while every 500th round adds one that lives
    // on: 40 living shapes among 20040 noted.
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

    // The bound leaves room for some dead entries between clean-ups, but not for all 20000.
    EXPECT_LT(objects.size(), 4096u) << "the entries of objects that are gone were dropped";
    for (const auto& shape : living) {
        // Locking the entry of a dead object gives null, which can never equal a living shape, so
        // leftovers do not disturb the search.
        EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o.lock() == shape; }))
            << "every living object stays listed";
    }
    // An assertion that ends the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(rects.empty());
    EXPECT_LE(rects.size(), 1024u);
    Rectangle all = rects.front();
    for (const auto& r : rects)
        all = all.unite(r);
    // The areas start at x = i and y = i % 7 and measure 2 by 3. The furthest right edge is 19999
    // + 2 = 20001 and the lowest bottom edge 6 + 3 = 9.
    EXPECT_EQ(all.x, 0);
    EXPECT_EQ(all.y, 0);
    EXPECT_EQ(all.x + all.width, 20001);
    EXPECT_EQ(all.y + all.height, 9) << "the merged areas still cover every area noted";

    // Both vectors still hold the first result when they are passed again, so these counts also
    // show that take() replaces their contents and does not append.
    journal.addObject(living.front());
    journal.take(rects, objects);
    EXPECT_EQ(objects.size(), 1u) << "a taken journal starts afresh";
    EXPECT_TRUE(rects.empty());
}

// A change inside a small group kept as one picture is noted as the group, once for all its
// parts: the renderer works out one area for it, where each part moved would be one more. A
// large group is not, nor a masked part, whose area the mask decides.
TEST(DamageJournal, AChangeInsideASmallKeptGroupListsTheGroupOnce) {
    // Two groups, both kept as bitmaps, that differ in size: the discs of small have radius 12 and
    // sit at x 10, 60 and 110, so it spans about 124 by 24, while large holds a board of 500 by
    // 400.
    struct Scene {
        std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 600);
        std::shared_ptr<Sprite> small = std::make_shared<Sprite>(), large = std::make_shared<Sprite>();
        std::shared_ptr<Shape> a = disc(10), b = disc(60), masked = disc(110), inLarge = disc(20);
        static std::shared_ptr<Shape> disc(double x) {
            auto shape = std::make_shared<Shape>();
            shape->graphics().beginFill(0xFF8800);
            shape->graphics().drawCircle(0, 0, 12);
            shape->setX(x);
            return shape;
        }
        Scene() {
            small->setX(100.5);
            small->setY(80.25);
            small->setCacheAsBitmap(true);
            for (const auto& part : {a, b, masked})
                small->addChild(part);
            auto window = disc(110);
            // The mask is a child of the same group and lies exactly over the disc it masks, so
            // that disc stays fully visible.
            small->addChild(window);
            masked->setMask(window);
            auto board = std::make_shared<Shape>();
            board->graphics().beginFill(0x2266AA);
            board->graphics().drawRect(0, 0, 500, 400);
            large->addChild(board);
            large->addChild(inLarge);
            large->setY(150);
            large->setCacheAsBitmap(true);
            stage->addChild(small);
            stage->addChild(large);
        }
    };
    // The members are functions because each case gets a Scene of its own, built in the loop. What
    // before does is not measured; change is. listed gives the exact set of objects to be noted,
    // and moved the object whose former area must be repainted.
    struct Case {
        std::string what;
        std::function<void(Scene&)> before, change;
        std::function<std::vector<const DisplayObject*>(Scene&)> listed;
        std::function<const DisplayObject*(Scene&)> moved;
    };
    const auto none = [](Scene&) {};
    const Case cases[] = {
        {"a part of a small kept group moves", none, [](Scene& s) { s.a->setX(30); },
         [](Scene& s) { return std::vector<const DisplayObject*>{s.small.get()}; }, [](Scene& s) { return s.a.get(); }},
        {"two parts change", none,
         [](Scene& s) {
             // Two changes in one group must still give a single entry, that of the group.
             s.a->setX(30);
             s.b->setAlpha(0.5);
         },
         [](Scene& s) { return std::vector<const DisplayObject*>{s.small.get()}; }, [](Scene& s) { return s.b.get(); }},
        // The mask moves with the group: the part it masks is noted apart.
        {"the group itself moves", none, [](Scene& s) { s.small->setX(140); },
         [](Scene& s) {
             return std::vector<const DisplayObject*>{s.small.get(), s.masked.get()};
         },
         [](Scene& s) { return s.small.get(); }},
        {"a masked part", none, [](Scene& s) { s.masked->setY(8); },
         [](Scene& s) { return std::vector<const DisplayObject*>{s.masked.get()}; },
         [](Scene& s) { return s.masked.get(); }},
        {"a part of a large kept group", none, [](Scene& s) { s.inLarge->setX(200); },
         [](Scene& s) { return std::vector<const DisplayObject*>{s.inLarge.get()}; },
         [](Scene& s) { return s.inLarge.get(); }},
        {"a part of a group not kept", [](Scene& s) { s.small->setCacheAsBitmap(false); },
         [](Scene& s) { s.a->setX(30); }, [](Scene& s) { return std::vector<const DisplayObject*>{s.a.get()}; },
         [](Scene& s) { return s.a.get(); }},
    };
    for (const Case& c : cases) {
        Scene s;
        c.before(s);
        // Drawn once: every object knows where it showed.
        s.stage->paintBounds(s.stage->matrix());
        std::vector<Rectangle> rects;
        std::vector<std::weak_ptr<const DisplayObject>> objects;
        // Throws away the damage noted while the scene was built and by before; otherwise every
        // object added there would be listed along with the change.
        s.stage->journal().take(rects, objects);
        // Worked out before the change, since afterwards the same call would give the new area.
        const Rectangle was = c.moved(s)->paintBounds(c.moved(s)->concatenatedMatrix());
        c.change(s);
        s.stage->journal().take(rects, objects);
        std::vector<const DisplayObject*> listed, meant = c.listed(s);
        for (const auto& o : objects)
            listed.push_back(o.lock().get());
        // The order of the entries does not matter, so both lists are sorted. Duplicates are kept,
        // so an object noted twice fails the comparison.
        std::sort(listed.begin(), listed.end());
        std::sort(meant.begin(), meant.end());
        EXPECT_EQ(listed, meant) << c.what;
        Rectangle covered;
        for (const Rectangle& r : rects)
            covered = covered.unite(r);
        // The common part equals the old area only if that area lies wholly inside what is
        // covered. An empty old area would pass without proving anything, so it is ruled out
        // first.
        const Rectangle kept = covered.intersection(was);
        EXPECT_TRUE(!was.isEmpty() && kept.x == was.x && kept.y == was.y && kept.width == was.width &&
                    kept.height == was.height)
            << c.what << ": the old area is repainted";
    }
}

}  // namespace
}  // namespace platform::display
