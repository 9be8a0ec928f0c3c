/*
 * Takes the loaded art into the popup, connects its close button and fills in the slab rows and
 * the tip texts from the room. Without art nothing happens.
 */
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1TipPopup.h"

#include "bingo/roomextensions/tournament/type_1/TrnRoomType1BuyCard.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1RoomModel.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TrnRoomType1TipPopup,
                     "com.torvik.bingo.roomextensions.tournament.type_1::TrnRoomType1TipPopup")

namespace bingo {

using platform::display::SimpleButton;
using platform::display::TextField;

void TrnRoomType1TipPopup::showArt(platform::display::DisplayObjectPtr display,
                                   const std::shared_ptr<TrnRoomType1RoomModel>& room) {
    setAsset(nsViewSetterKey(), std::move(display));
    if (!_display) return;
    // The button is connected before the room is checked, so a popup whose room is gone still gets
    // its way to close.
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    if (!room) return;
    TrnRoomType1BuyCard::fillSlabRows(_display, room->pointsSlabs(), room->pointsSlabsRewards());
    const platform::Value tips = room->config().get("tipsMsg");
    // A tipsMsg that is no array gives no rows. The text fields follow the row's own index: if row
    // 1 has a single entry, leftMsg1 and rightMsg1 stay as the art has them and row 2 still goes
    // to leftMsg2.
    for (std::size_t i = 0; tips.isArray() && i < tips.length(); ++i) {
        const platform::Value row = tips.at(i);
        if (!row.isArray() || row.length() < 2) continue;
        setText(part<TextField>(_display, "leftMsg" + std::to_string(i)), row.at(0).toString());
        setText(part<TextField>(_display, "rightMsg" + std::to_string(i)), row.at(1).toString());
    }
}

}  // namespace bingo
