#pragma once

#include <memory>

#include "bingo/core/view/BingoView.h"

namespace bingo {

// The quick-shot view that a room's class map and view list can name; no flow creates one.
class QSBingoView : public BingoView {
public:
    void init(const std::shared_ptr<BingoView>& buyCardView);
};

}  // namespace bingo
