/*
 * Keeps the room info view up to date with the player and bingo counts, and adds the room's logo.
 * The counts are read from the connector's current room at registration and again at each
 * ROOM_INFO_UPDATE. The logo comes from a separate asset request whose answer may arrive later.
 */
#include "bingo/view/room/gamescreen/RoomInfoMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/room/RoomModel.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "platform/art/DisplayHandle.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::RoomInfoMediator, "com.torvik.bingo.view.room.gamescreen::RoomInfoMediator")

namespace bingo {

using platform::Value;

void RoomInfoMediator::onRegister() {
    GameScreenComponentMediator::onRegister();
    _info = std::dynamic_pointer_cast<RoomInfoView>(_view);
    if (!_info) return;
    _updateListener = addEventListener(core::SmartFoxConnectorEvent::ROOM_INFO_UPDATE,
                                       [this](platform::events::Event&) { update(); });
    // Fills in the counts now, without waiting for the first update event.
    update();
    auto settings = getInjectedInstance<BingoSettingsXML>();
    auto room = getInjectedInstance<RoomModel>();
    if (!settings || !room) return;
    const Value record = settings->getRoomBySFSId(room->id());
    const Value assetId = record.get("pro_icn_id");
    // A room without an icon id makes no request and shows no logo.
    if (assetId.isNullish()) return;
    std::weak_ptr<bool> alive = _alive;
    dispatch(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID, std::make_shared<core::LoadAssetByIdEventVO>(assetId.toString()),
        platform::Callback([this, alive](const Value& asset) {
            // The answer may come after cleanUp(), which releases _alive. The token is tested
            // first, because _info belongs to a mediator that may be gone by then.
            if (alive.expired() || !_info) return;
            auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                platform::art::DisplayHandle::unwrap(asset));
            // The logo is the child named "logo" inside the loaded art; without it nothing is
            // added.
            if (auto logo = art ? art->getChildByName("logo") : nullptr) _info->addRoomLogo(logo);
        })));
}

// When there is no connector or current room, the counts already shown are left as they are.
void RoomInfoMediator::update() {
    auto connector = getInjectedInstance<core::SmartFoxConnector>();
    auto room = connector ? connector->currentRoom() : nullptr;
    if (_info && room)
        _info->updateInfo(room->totalPlayers(), room->bingosLeft(), getInjectedInstance<core::LocaleXML>());
}

void RoomInfoMediator::cleanUp() {
    // Releasing the only lasting reference makes the weak copy in the asset callback expire.
    _alive.reset();
    removeEventListener(_updateListener);
    _updateListener = 0;
    _info.reset();
    GameScreenComponentMediator::cleanUp();
}

}  // namespace bingo
