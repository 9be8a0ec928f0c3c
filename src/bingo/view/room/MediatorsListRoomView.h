#pragma once

#include <string>
#include <vector>

#include "core/bootstrap/ViewMediatorsList.h"

namespace bingo {

// The view-mediator pairs of an open room: the room view, the buy-card and quick-shot views and
// the game screen's components. Views and mediators are found by their qualified names, so a
// pair whose classes are not in the program is left out.
class MediatorsListRoomView : public core::ViewMediatorsList {
public:
    // [view class name, mediator class name] in mapping order.
    static const std::vector<std::pair<std::string, std::string>>& pairNames();

    core::ViewMediatorPairs getList(core::ViewMediatorPairs list = {}) override;
};

}  // namespace bingo
