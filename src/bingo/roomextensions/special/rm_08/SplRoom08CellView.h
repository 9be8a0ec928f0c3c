#pragma once

#include "bingo/view/room/card/CellView.h"

namespace bingo {

// A cell of the dig-blocks room: it knows what it hides (an axe or a nugget) and makes no daub
// sound, as the miner's pickaxe answers each mark.
class SplRoom08CellView : public CellView {
public:
    void init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
              const std::shared_ptr<CellModel>& cellModel) override;

    int cellType() const { return _cellType; }
    // The card's checked hidden set overrides what the cell read.
    void setCellType(int type) { _cellType = type; }

protected:
    void playDaubSound() override {}

private:
    int _cellType = 0;
};

}  // namespace bingo
