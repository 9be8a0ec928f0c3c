#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bingo {

// The prince-and-princess room's rules on its 4 x 5 card (cell = column x 5 + row): the cells
// alternate between the two figures like a checkerboard, each marked cell making its figure
// jump once, four jumps each; both figures arrived, or a full card, wins. Its collection keeps
// two lists the client draws and the server keeps: the order the bridge's pieces show in at
// level 2 and the hidden target of level 3. Shared by the card, the game server, the back end
// and the tests.
class PrinceRoomRules {
public:
    static constexpr const char* ROOM = "rm_18";
    static constexpr const char* CONFIG_ASSET = "cfg_rm_18";
    static constexpr int COLUMNS = 4;
    static constexpr int ROWS = 5;
    static constexpr int CELLS = COLUMNS * ROWS;
    static constexpr int PRINCE = 0;
    static constexpr int PRINCESS = 1;
    static constexpr int JUMPS = 4;
    // The hidden target's floor when the room's settings give no "start_num".
    static constexpr int DEFAULT_START = 20;

    static const std::vector<int>& cellPositions(int figure);
    // The figure a marked cell moves.
    static int figureOf(int position);
    // Marks per figure of the marked cells, prince first.
    static std::vector<int> counts(const std::vector<int>& marked);
    static bool won(const std::vector<int>& counts, int cellsMarked, int cells = CELLS);

    // A uniform random number in [0, 1), as the random source gives it.
    using Random = std::function<double()>;
    // The numbers 1 to count in a random order (Fisher-Yates on the random source).
    static std::vector<int> bridgeOrder(int count, const Random& random);
    // The hidden target: start + the ceiling of (a random number x (required - start)), so from
    // start + 1 to required.
    static int hiddenTarget(int start, int required, const Random& random);
    // "start_num" of the room's settings, DEFAULT_START when absent or 0.
    static int startNumber(int fromSettings);
    // Whether a saved list is one the client may have drawn for the level: at level 2 the
    // numbers 1 to the level's required count, each once; at the top level one target above
    // start and at most the required count. Empty when it is; otherwise the reason.
    static std::string judgeSavedList(int level, int topLevel, const std::vector<int>& list, int required, int start);
};

}  // namespace bingo
