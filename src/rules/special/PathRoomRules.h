#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace bingo {

// The walker rooms' rules on a 5 x 5 card (cell id = column x 5 + row), for the servers that deal
// the hidden sets and judge a claimed route. The miner room hides a start and a chest in
// "bhid_set2" and axes in "bhid_set1"; the gift-walker room codes "bhid_set1" per cell: 1 start,
// 2 end (the chest, never walked on), 3 and above a gift.
class PathRoomRules {
public:
    static constexpr int CELLS = 25;
    static constexpr int ROWS = 5;
    static constexpr const char* MINER_ROOM = "rm_09";
    static constexpr const char* GIFT_ROOM = "rm_11";
    static constexpr int AXE = 1;
    static constexpr int AXES_PER_CARD = 4;
    static constexpr int CODE_START = 1;
    static constexpr int CODE_END = 2;
    static constexpr int CODE_FIRST_GIFT = 3;
    static constexpr int GIFT_KINDS = 3;
    static constexpr int GIFTS_PER_CARD = 3;
    // The start lies at least this many side steps from the chest, so a round needs digging.
    static constexpr int MIN_DISTANCE = 3;

    struct HiddenSets {
        std::vector<int> set1;
        std::vector<int> set2;
    };

    static HiddenSets dealMiner(std::mt19937& random);
    static HiddenSets dealGifts(std::mt19937& random);

    // Why a claimed route does not hold, empty when it does. marked(pos): the card's accepted
    // marks. The miner's route leads from the start to the chest; the gift walker's from the start
    // through every gift, never onto the end. Every step joins neighbouring open cells, and a
    // diagonal step needs both cells beside it open.
    static std::string judgeMinerRoute(const std::vector<int>& set2, const std::function<bool(int)>& marked,
                                       const std::vector<int>& route);
    static std::string judgeGiftRoute(const std::vector<int>& set1, const std::function<bool(int)>& marked,
                                      const std::vector<int>& route);
};

}  // namespace bingo
