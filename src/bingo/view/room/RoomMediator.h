#pragma once

#include <memory>

#include "bingo/core/view/BingoMediator.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/room/RoomView.h"

namespace bingo {

// The room view's mediator: it knows the room model of the open room.
class RoomMediator : public BingoMediator {
public:
    void onRegister() override;
    void cleanUp() override;

    const std::shared_ptr<RoomModel>& roomModel() const { return _roomModel; }
    const std::shared_ptr<RoomView>& view() const { return _roomView; }

protected:
    std::shared_ptr<RoomModel> _roomModel;
    std::shared_ptr<RoomView> _roomView;
};

}  // namespace bingo
