#pragma once

#include "bingo/view/room/card/CellView.h"

namespace bingo {

// A romance cell: it belongs to the boy or the girl, and its dauber and daubed number show whose
// (number clip frame 2 the girl's, 3 the boy's; dauber frame 1 the girl's, 2 the boy's), called or not.
class SplRoom2014RomanceCellView : public CellView {
public:
    void init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
              const std::shared_ptr<CellModel>& model) override;

    int cellType() const { return _cellType; }

protected:
    void setTextState() override;

private:
    int _cellType = 1;
};

}  // namespace bingo
