#pragma once

#include "bingo/view/room/card/CellView.h"

namespace bingo {

// A cell of the gem room: its gem shows under the number until the cell is daubed, then only the
// dauber shows, with the number written on it.
class SplRoom03CellView : public CellView {
public:
    void init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
              const std::shared_ptr<CellModel>& cellModel) override;

    int gemType() const { return _gemType; }

protected:
    void setTextState() override;

private:
    int _gemType = 0;
};

}  // namespace bingo
