#include "bingo/roomextensions/carnival/generic/CompTopInfo.h"

#include <cmath>

#include "bingo/models/room/RoomModel.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CompTopInfo, "com.torvik.bingo.roomextensions.carnival.generic::CompTopInfo")

namespace bingo {

void CompTopInfo::initCarnivalComponents(const std::shared_ptr<RoomModel>& roomModel) {
    if (!roomModel || !addArt(*roomModel, "compTopInfo", 0, 88)) return;
    const double offset = std::abs(static_cast<double>(fullScreenOffset()));
    _art->setX(offset + 201 * _scale);
    setUpTextFields({}, {"285"});
    // On a wide screen the band reaches over the columns that moved out.
    if (auto bg = artChild("bg")) bg->setWidth(bg->width() + offset * _scale);
}

}  // namespace bingo
