#pragma once

#include <memory>

#include "bingo/core/view/BingoMediator.h"
#include "bingo/models/room/RoomModel.h"

namespace bingo {

// The quick-shot view's mediator: keeps the room model and adds a loaded picture to the view.
class QSBingoMediator : public BingoMediator {
public:
    void onRegister() override;
    void cleanUp() override;
    void roomLoadListener(const platform::display::DisplayObjectPtr& sprite);

protected:
    std::shared_ptr<RoomModel> _roomModel;
};

}  // namespace bingo
