/*
 * Checks room collections as the player model builds them, from game settings combined with the
 * player's own record. The fixture loads a full reply first and then calls initFrom with a list of
 * room ids; the tests follow one room through claiming and resetting, and see its item keys arrive
 * in the room's patterns.
 */
#include <gtest/gtest.h>

#include "bingo/models/room/patterns/PatternsModel.h"
#include "bingo/support/PlayerFixture.h"

namespace bingo::testing {
namespace {

class CollectionModelTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        player->initData(key, userGetReply());
        collections = player->collections();
        // A fatal failure here keeps the test body from running on a null pointer.
        ASSERT_TRUE(collections);
        // Four ids give two collections: the repeated "1" counts once and the unknown "99" is
        // dropped.
        collections->initFrom(key, {"1", "2", "1", "99"});
    }
    std::shared_ptr<CollectionModel> collections;
};

TEST_F(CollectionModelTest, OneCollectionPerKnownRoomFromTheSettingsAndThePlayerRecord) {
    ASSERT_EQ(collections->roomCollections().size(), 2u);
    EXPECT_EQ(collections->getRoomCollection("99"), nullptr);
    // Room "2" is known but has no collection to play, so it gets an object that says it is
    // unavailable, while an unknown room gives a null pointer.
    EXPECT_FALSE(collections->getRoomCollection("2")->available());
    const auto garden = collections->getRoomCollection("1");
    EXPECT_TRUE(garden->available());
    EXPECT_EQ(garden->name(), "Classic Garden");
    EXPECT_EQ(garden->maxLevel(), 3);
    EXPECT_EQ(garden->currentLevel()->level(), 2);
    EXPECT_EQ(garden->getItemCount("1"), 1);
    EXPECT_EQ(*garden->extraUserData(), "x");
    EXPECT_EQ(garden->getLevel(1)->rewards().get("1").toInt(), 500);
}

TEST_F(CollectionModelTest, ItemsCountClaimAndReset) {
    const auto garden = collections->getRoomCollection("1");
    // The record already holds item "1", so this one completes level 2.
    garden->addItem(key, "2", 1);
    EXPECT_TRUE(garden->currentLevel()->completed());
    EXPECT_TRUE(garden->currentLevel()->mandatoryCountReached());
    garden->moveToNextLevel(key);
    EXPECT_EQ(garden->currentLevel()->level(), 3);
    EXPECT_EQ(garden->getItemCount("1"), 0);
    garden->addItem(key, "1", 1);
    garden->addItem(key, "2", 1);
    // Level 3 is the last, so claiming it leads nowhere further and the collection can be reset.
    garden->moveToNextLevel(key);
    EXPECT_TRUE(garden->getLevel(3)->claimed());
    EXPECT_TRUE(garden->isReset());
    // The reset level here is 1: it stays claimed, and play resumes one level above it.
    ASSERT_TRUE(garden->resetToLevel(garden->resetLevel()));
    EXPECT_EQ(garden->currentLevel()->level(), 2);
    EXPECT_FALSE(garden->getLevel(3)->claimed());
    EXPECT_TRUE(garden->getLevel(1)->claimed());
    EXPECT_FALSE(garden->resetToLevel(3));
}

TEST_F(CollectionModelTest, RoomPatternsCarryTheCollectionItemKeys) {
    // The patterns find the collection through the injected player, so it has to be mapped before
    // injectInto.
    injector().mapValue(player);
    auto patterns = std::make_shared<PatternsModel>();
    injector().injectInto(*patterns);
    patterns->init(key, "room_1_card4");
    ASSERT_EQ(patterns->patterns().size(), 2u);
    EXPECT_EQ(patterns->patterns()[0]->itemMap(), "itm_1");
    EXPECT_EQ(patterns->patterns()[1]->itemMap(), "itm_2");
    EXPECT_EQ(patterns->patterns()[1]->collectionId(), "2");
}

}  // namespace
}  // namespace bingo::testing
