#pragma once

#include "bingo/roomextensions/carnival/generic/CompView.h"

namespace bingo {

// The carnival screen's top band over the card.
class CompTopInfo : public CompView {
public:
    void initCarnivalComponents(const std::shared_ptr<RoomModel>& roomModel) override;
};

}  // namespace bingo
