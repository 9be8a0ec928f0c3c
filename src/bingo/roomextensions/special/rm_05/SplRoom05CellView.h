#pragma once

#include "bingo/view/room/card/CellView.h"

namespace bingo {

// A cell of the slot-reels room: its dauber and boosters a little smaller than the number, and
// the symbol it hides for the reel of its column (never drawn on the cell itself).
class SplRoom05CellView : public CellView {
public:
    static constexpr double LAYER_SCALE = 0.861;

    SplRoom05CellView();

    void init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
              const std::shared_ptr<CellModel>& cellModel) override;

    int cardSymbol() const { return _cardSymbol; }
    int cellSymbol() const { return _cellSymbol; }

protected:
    unsigned getLayoutPosKey() const override;

private:
    int _cardSymbol = -1;
    int _cellSymbol = 0;
};

}  // namespace bingo
