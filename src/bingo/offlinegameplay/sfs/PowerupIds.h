#pragma once

namespace bingo::powerup {

// Booster ids as the game server and the power-up meter use them.
inline constexpr int BSTR_BUY = -1;
inline constexpr int BSTR_NONE = 0;
inline constexpr int BSTR_WILDD = 1;
inline constexpr int BSTR_INSTB = 2;
inline constexpr int BSTR_FCLL1 = 3;
inline constexpr int BSTR_CHIPS = 4;
inline constexpr int BSTR_COINS = 5;
inline constexpr int BSTR_CHEST = 6;
inline constexpr int BSTR_DFIVE = 7;
inline constexpr int BSTR_FCLL2 = 8;
inline constexpr int BSTR_DCINS = 9;

inline bool isFreeCell(int id) { return id == BSTR_FCLL1 || id == BSTR_FCLL2; }

}  // namespace bingo::powerup
