#include "platform/render/DirtyRegion.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

using platform::render::DirtyRegion;
using platform::render::IntRect;

// The rectangles added are always covered and never overlap; overlapping ones merge where their
// union is little more than they are, a row crossing a column does not; many small ones in a few places
// (sparks over a row of each card) stay a part of the frame, joined where that grows them least,
// instead of repainting it whole; and most of the frame is repainted whole.
TEST(DirtyRegion, CoversWhatWasAddedWithFewRectangles) {
    const IntRect frame{0, 0, 2048, 1536};
    std::vector<IntRect> sparks;
    for (int card = 0; card < 4; ++card)
        for (int i = 0; i < 60; ++i)
            sparks.push_back({100 + card % 2 * 1000 + (i * 97) % 480, 200 + card / 2 * 700 + (i * 13) % 60, 18, 20});
    struct Case {
        std::string what;
        std::vector<IntRect> added;
        bool whole;
        std::size_t rects;  // at most
        std::int64_t area;  // at most; 0: not checked
    };
    const Case cases[] = {
        {"apart", {{0, 0, 10, 10}, {100, 0, 10, 10}}, false, 2, 0},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, false, 1, 0},
        {"a union meeting a third", {{0, 0, 10, 10}, {40, 0, 10, 10}, {5, 0, 40, 4}}, false, 1, 0},
        {"a row of blasts along a card",
         {{100, 300, 170, 160}, {200, 300, 170, 164}, {300, 302, 170, 160}},
         false,
         1,
         0},
        {"a row crossing a column", {{100, 300, 500, 160}, {270, 100, 160, 560}}, false, 3, 500 * 160 + 160 * 400},
        {"cut to the frame", {{-20, -20, 30, 30}, {2040, 1530, 50, 50}}, false, 2, 0},
        {"many sparks", sparks, false, DirtyRegion::MAX_RECTS, 0},
        {"most of the frame", {{0, 0, 2048, 1000}}, true, 1, 0},
    };
    for (const Case& c : cases) {
        DirtyRegion region(frame);
        for (const IntRect& r : c.added)
            region.add(r);
        EXPECT_EQ(region.full(), c.whole) << c.what;
        EXPECT_LE(region.rects().size(), c.rects) << c.what;
        if (c.area > 0) {
            EXPECT_LE(region.area(), c.area) << c.what;
        }
        for (const IntRect& r : c.added) {
            std::int64_t covered = 0;
            for (const IntRect& d : region.rects())
                covered += d.intersect(r.intersect(frame)).area();
            EXPECT_EQ(covered, r.intersect(frame).area()) << c.what;
            EXPECT_TRUE(region.covers(r)) << c.what;
        }
        if (!region.full()) {
            EXPECT_FALSE(region.covers({2047, 0, 1, 1})) << c.what;
        }
        for (std::size_t i = 0; i < region.rects().size(); ++i)
            for (std::size_t j = i + 1; j < region.rects().size(); ++j)
                EXPECT_FALSE(region.rects()[i].intersects(region.rects()[j])) << c.what;
    }
    DirtyRegion many(frame);
    for (const IntRect& r : sparks)
        many.add(r);
    EXPECT_LE(many.area(), 4 * 500 * 100) << "the sparks repaint their rows only";
}

// The fragments of a chain of blasts over four cards (five cells a card, five pieces flying out of
// each) are repainted where they are, not joined into rectangles over the cards between them.
TEST(DirtyRegion, KeepsAHundredFragmentsApart) {
    DirtyRegion region({0, 0, 2048, 1536});
    std::int64_t pieces = 0;
    for (int card = 0; card < 4; ++card)
        for (int cell = 0; cell < 5; ++cell)
            for (int piece = 0; piece < 5; ++piece) {
                const IntRect r{130 + card % 2 * 700 + cell * 103 + piece % 3 * 34,
                                300 + card / 2 * 700 + piece / 3 * 40, 28, 28};
                region.add(r);
                pieces += r.area();
            }
    EXPECT_EQ(region.area(), pieces);
}

// Thin strips across and down the frame, past the limit of rectangles: each add ends, and the
// rectangles stay apart, within the limit and over all that was added. (A strip joining the
// rectangle it grows least could be cut again by what the union met, and so on for ever.)
TEST(DirtyRegion, ManyCrossingStripsPastTheLimitSettle) {
    const IntRect frame{0, 0, 1280, 720};
    std::mt19937 rng(1234);
    for (int set = 0; set < 300; ++set) {
        DirtyRegion region(frame);
        std::vector<IntRect> added;
        const int count = 50 + int(rng() % 400);
        for (int i = 0; i < count; ++i) {
            IntRect r{int(rng() % 1280), int(rng() % 720), 1 + int(rng() % 6), 1 + int(rng() % 300)};
            if (rng() % 2) std::swap(r.w, r.h);
            region.add(r);
            added.push_back(r);
        }
        const auto& rects = region.rects();
        ASSERT_LE(rects.size(), std::size_t(DirtyRegion::MAX_RECTS)) << set;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                ASSERT_FALSE(rects[i].intersects(rects[j])) << set;
        for (const IntRect& r : added)
            ASSERT_TRUE(region.covers(r)) << set;
    }
}
