#pragma once

#include "bingo/models/room/card/CellModel.h"

namespace bingo {

class SplRoom03CardModel;

// A cell of the gem room: plain, or hiding a gem of one of five colours under its number.
class SplRoom03CellModel : public CellModel {
public:
    static constexpr int GEM_TYPE_NONE = 0;
    static constexpr int GEM_TYPE_BLUE = 1;
    static constexpr int GEM_TYPE_YELLOW = 2;
    static constexpr int GEM_TYPE_RED = 3;
    static constexpr int GEM_TYPE_GREEN = 4;
    static constexpr int GEM_TYPE_PINK = 5;

    int gemType() const { return _gemType; }

private:
    friend class SplRoom03CardModel;
    void setGemType(int type) { _gemType = type; }

    int _gemType = GEM_TYPE_NONE;
};

}  // namespace bingo
