#pragma once

#include "bingo/view/room/card/CellView.h"

namespace bingo {

// A merry-go-round cell: the standard cell with a see-through top layer.
class SplRoom12CellView : public CellView {
public:
    void init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
              const std::shared_ptr<CellModel>& cellModel) override;
};

}  // namespace bingo
