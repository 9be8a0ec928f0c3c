#include <gtest/gtest.h>

#include "bingo/support/ModelKeys.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "bingo/vo/room/VOBingoAnimBadFreeze.h"
#include "bingo/vo/room/VOBingoAnimGood.h"
#include "bingo/vo/room/VONumberDaub.h"
#include "bingo/vo/room/VOPlacePowerupOnCards.h"
#include "bingo/vo/room/VOPlayGameSoundNumberCall.h"
#include "platform/value/Json.h"

namespace bingo::testing {
namespace {

using platform::Json;

TEST(RoundPayloads, SoundRequestsAreLowerCaseNamesOfAType) {
    VOPlayGameSound bingo("Bingo");
    EXPECT_EQ(bingo.soundNames(), (std::vector<std::string>{"bingo"}));
    EXPECT_EQ(bingo.type(), VOPlayGameSound::SOUND_TYPE_SFX);
    EXPECT_EQ(bingo.volume(), 100);
    VOPlayGameSound music("", VOPlayGameSound::TYPE_MUSIC, 40);
    EXPECT_TRUE(music.soundNames().empty());
    EXPECT_EQ(music.type(), VOPlayGameSound::SOUND_TYPE_MUSIC);
    EXPECT_EQ(VOPlayGameSound("x", 7).type(), "");
    music.pushSound(ModelKeys::vo(), "RoundOver");
    EXPECT_EQ(music.soundNames(), (std::vector<std::string>{"roundover"}));
}

TEST(RoundPayloads, ACalledNumberTakesItsColumnsLetterAndColour) {
    struct Case {
        int n;
        const char* letter;
        int color;
        const char* sound;
    };
    const Case cases[] = {
        {1, "B", VONumberCalling::COLOR_PINK_1, "b1"},     {15, "B", VONumberCalling::COLOR_PINK_1, "b15"},
        {16, "I", VONumberCalling::COLOR_BLUE_1, "i16"},   {30, "I", VONumberCalling::COLOR_BLUE_1, "i30"},
        {31, "N", VONumberCalling::COLOR_GREEN_1, "n31"},  {45, "N", VONumberCalling::COLOR_GREEN_1, "n45"},
        {46, "G", VONumberCalling::COLOR_YELLOW_1, "g46"}, {60, "G", VONumberCalling::COLOR_YELLOW_1, "g60"},
        {61, "O", VONumberCalling::COLOR_RED_1, "o61"},    {75, "O", VONumberCalling::COLOR_RED_1, "o75"}};
    for (const auto& c : cases) {
        VONumberCalling call;
        ASSERT_TRUE(call.setValue(ModelKeys::vo(), c.n)) << c.n;
        EXPECT_EQ(call.value(), c.n);
        EXPECT_EQ(call.letter(), c.letter) << c.n;
        EXPECT_EQ(call.color(), c.color) << c.n;
        VOPlayGameSoundNumberCall voice(call);
        EXPECT_EQ(voice.soundNames(), (std::vector<std::string>{c.sound}));
        EXPECT_EQ(voice.type(), VOPlayGameSound::SOUND_TYPE_VOICE);
    }
}

TEST(RoundPayloads, ANumberOutsideTheBallsIsRefused) {
    VONumberCalling call;
    ASSERT_TRUE(call.setValue(ModelKeys::vo(), 33));
    for (int n : {0, -1, 76, 90}) {
        EXPECT_FALSE(call.setValue(ModelKeys::vo(), n)) << n;
        EXPECT_EQ(call.value(), 33) << "a refused number leaves the call as it was";
        EXPECT_EQ(call.letter(), "N");
        EXPECT_EQ(call.color(), VONumberCalling::COLOR_GREEN_1);
    }
}

TEST(RoundPayloads, WinAnimationDefaults) {
    EXPECT_EQ(VOBingoAnimBadFreeze().freezeTime, -1);
    EXPECT_TRUE(VOBingoAnimBadFreeze().callback.isNull());
    EXPECT_EQ(VOBingoAnimGood().place, 0);
    VOBingoAnimGood good;
    good.place = 3;
    good.payload = std::make_shared<core::EventDataVO>(platform::Value(5));
    const auto object = good.getObject();
    EXPECT_EQ(object.get("place").toInt(), 3);
    EXPECT_FALSE(object.has("skipAnim"));
    EXPECT_TRUE(object.has("script"));
}

TEST(RoundPayloads, BoosterPlacementsByCard) {
    VOPlacePowerupOnCards place(3);
    // As the game server sends it: its code beside the card keys.
    place.init(ModelKeys::vo(), *Json::parse(R"({"aevt": "rae14",
                                                "0": [{"type":1,"id":3,"pos":4},{"type":1,"id":3,"pos":9}],
                                                "2": [{"type":1,"id":3,"pos":-1}]})"));
    EXPECT_EQ(place.id(), 3);
    ASSERT_EQ(place.cardIds().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<int> expected = place.cardIds()[i] == 0 ? std::vector<int>{4, 9} : std::vector<int>{-1};
        EXPECT_EQ(place.cellIds()[i], expected);
    }
    EXPECT_EQ(place.cardsData().get("2").length(), 1u);
}

TEST(RoundPayloads, DaubAndRoomEntryRequests) {
    VONumberDaub daub(44, 12, 2, 3, true, false);
    EXPECT_EQ(daub.rowIndex(), 2);
    EXPECT_EQ(daub.colIndex(), 3);
    EXPECT_TRUE(daub.makeSFSCall());
    daub.setMakeSFSCall(false);
    EXPECT_FALSE(daub.makeSFSCall());
    EnterRoomEventVO enter("room_10_card4");
    EXPECT_EQ(enter.dynamicSfsRoomId(), -1);
    EXPECT_TRUE(enter.returnToLobby());
    enter.setRoomType(ModelKeys::vo(), "room_1_card4");
    EXPECT_EQ(enter.roomType(), "room_1_card4");
}

}  // namespace
}  // namespace bingo::testing
