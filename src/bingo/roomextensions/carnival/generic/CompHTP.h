#pragma once

#include "bingo/roomextensions/carnival/generic/CompView.h"

namespace bingo {

// The carnival screen's how-to-play panel, with the room's four texts.
class CompHTP : public CompView {
public:
    void initCarnivalComponents(const std::shared_ptr<RoomModel>& roomModel) override;
    void drawBgShape(core::nsViewSetter key, double width, double height) override;
};

}  // namespace bingo
