#pragma once

#include <array>
#include <map>
#include <string>

namespace bingo {

// Booster ids with their locale text ids and sound ids.
struct PowerupTypes {
    static constexpr int BSTR_BUY = -1;
    static constexpr int BSTR_NONE = 0;
    static constexpr int BSTR_WILDD = 1;
    static constexpr int BSTR_INSTB = 2;
    static constexpr int BSTR_FCLL1 = 3;
    static constexpr int BSTR_CHIPS = 4;
    static constexpr int BSTR_COINS = 5;
    static constexpr int BSTR_CHEST = 6;
    static constexpr int BSTR_DFIVE = 7;
    static constexpr int BSTR_FCLL2 = 8;
    static constexpr int BSTR_DCINS = 9;
    static constexpr int BSTR_BLOCK = 10;

    // Indexed by booster id 0 to 9; id 10 has no entry.
    static const std::array<std::string, 10> NAMES;
    static const std::array<std::string, 10> DESC;
    // Booster id as text to sound id; ids without an entry play no sound.
    static const std::map<std::string, std::string> SOUND_IDS;

    static bool isFreeCell(int boosterId) { return boosterId == BSTR_FCLL1 || boosterId == BSTR_FCLL2; }
};

}  // namespace bingo
