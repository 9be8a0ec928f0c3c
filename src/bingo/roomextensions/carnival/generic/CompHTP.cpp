/*
 * Builds the how-to-play panel from the room's art and texts; with a room model of another kind it
 * stays empty.
 */
#include "bingo/roomextensions/carnival/generic/CompHTP.h"

#include "bingo/roomextensions/carnival/generic/CarnivalRoomModel.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CompHTP, "com.torvik.bingo.roomextensions.carnival.generic::CompHTP")

namespace bingo {

void CompHTP::initCarnivalComponents(const std::shared_ptr<RoomModel>& roomModel) {
    auto room = std::dynamic_pointer_cast<CarnivalRoomModel>(roomModel);
    if (!room || !addArt(*room, "compHTP", 15, 3)) return;
    // Texts pair with fields by index, so the room's list must keep this order.
    setUpTextFields({"howtoplay", "info1", "info2", "info3"}, room->textForHTPComp());
}

// The size passed in is ignored: at scale 2 the backing is 406 by 1130, placed at the view's own
// position.
void CompHTP::drawBgShape(core::nsViewSetter, double, double) {
    _bgShape = std::make_shared<platform::display::Shape>();
    auto& g = _bgShape->graphics();
    g.beginFill(0x000000, 0.59);
    g.drawRect(0, 0, 203 * _scale, 565 * _scale);
    g.endFill();
    _bgShape->setX(x());
    _bgShape->setY(y());
}

}  // namespace bingo
