#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

namespace bingo {

// The dig-blocks room's rules: every marked cell gives the miner one dig, axe cells give bonus
// digs, nugget cells pounds; the four blocks under the card take 2, 2, 4 and 5 digs. Shared by
// the card that digs, the game server that deals the cells and judges the claim, and the tests.
class DigBlocksRules {
public:
    static constexpr int CELLS = 25;
    static constexpr int CELL_NORMAL = 0;
    static constexpr int CELL_AXE_DOUBLE = 2;
    static constexpr int CELL_AXE_TRIPPLE = 3;
    static constexpr int CELL_POUND_2 = 4;
    static constexpr int CELL_POUND_3 = 5;

    static constexpr int TYPE_SAND = 0;
    static constexpr int TYPE_STONE = 1;
    static constexpr int TYPE_ROCK = 2;
    static constexpr int BLOCKS = 4;
    static constexpr std::array<int, BLOCKS> BLOCK_KIND = {TYPE_SAND, TYPE_SAND, TYPE_STONE, TYPE_ROCK};
    static constexpr std::array<int, BLOCKS> BLOCK_DIGS = {2, 2, 4, 5};
    static constexpr int TOTAL_DIGS = 13;
    // The nugget the miner finds under the last block.
    static constexpr int FINAL_POUNDS = 1;

    // How a block shows: the kind of art (stone and rock turn into sand before their last digs),
    // its frame and the digs it still needs; gone once none are left.
    struct BlockLook {
        int art;
        int frame;
        int digsLeft;
        bool gone() const { return digsLeft <= 0; }
        bool operator==(const BlockLook&) const = default;
    };

    static int bonusDigs(int cellType);
    static int pounds(int cellType);
    // A block of that kind and dig count after dug digs, as the current block (dug 0: before its
    // first dig).
    static BlockLook blockAfter(int kind, int digs, int dug);
    // One dig on a block showing look: the frame the dig shows and the look it leaves (the art
    // turns at the end of a crack, and at once for rock with under 2 digs left).
    struct DigStep {
        int frame;
        bool playsClip;
        BlockLook after;
    };
    static DigStep dig(int digs, const BlockLook& look);
    // The frame of an art kind that becomes the current block's.
    static int currentFrame(int art) { return art == TYPE_ROCK ? 1 : 2; }

    // The digs the marked cells of a card earn (marks plus the axes' bonuses) and the pounds they
    // carry, the final nugget not counted.
    static int digsEarned(const std::vector<int>& types, const std::vector<int>& marked);
    static int poundsFound(const std::vector<int>& types, const std::vector<int>& marked);

    // Hidden set 1 of a new card: a few axes and nuggets on random cells, the rest plain.
    static std::vector<int> deal(std::mt19937& random);
    // Empty when marked cells of a card with these types have cleared every block; else why not.
    static std::string judgeClaim(const std::vector<int>& types, const std::vector<int>& marked);
};

}  // namespace bingo
