#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/view/room/RoomView.h"
#include "platform/value/Value.h"

namespace bingo {

// The room view of every carnival room: it hands the carnival model's requests to its one
// screen, the carnival game screen, and maps the carnival components' mediators.
class CarnivalRoomView : public RoomView {
public:
    using RoomView::RoomView;

    void updateCarnivalConfig(const platform::Value& config);
    void updateDaubsCounter(int daubs, int max);
    void askUserToEnter(const std::map<std::string, platform::Value>& artClasses, const std::vector<int>& prices);
    void mapViewMediators(platform::mvc::MediatorMap& mediatorMap) override;
};

}  // namespace bingo
