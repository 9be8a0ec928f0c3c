/*
 * Answers the local server's questions about room, player and settings by looking up the game's
 * models, and forwards its texts and hints to the screen. mapService() is the way in: it builds
 * the host with its manager and bus binding, maps the manager and then requests the modes
 * document, which reaches the manager later through a callback. The models are looked up anew on
 * each question, so a room or player mapped after start-up is found. Where a model is absent, the
 * answers fall back to empty or default values.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSGameHost.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/room/card/CardView.h"
#include "core/data/LocalSavedData.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/services/GameTimer.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "core/utils/UIUtils.h"

namespace bingo {

namespace {

// Gives null when the injector is gone, so callers need just one check. The injector is held
// weakly because it owns the mapped manager, which shares ownership of this host; a strong
// reference would make a cycle that is never freed.
template <typename T>
std::shared_ptr<T> instanceOf(const std::weak_ptr<platform::mvc::Injector>& injector) {
    const auto locked = injector.lock();
    return locked ? locked->getInstance<T>() : nullptr;
}

}  // namespace

std::shared_ptr<OfflineBingoSFSManager>
OfflineSFSGameHost::mapService(const std::shared_ptr<platform::mvc::Injector>& injector,
                               std::shared_ptr<platform::events::EventDispatcher> bus, OfflineSFSRandom random) {
    auto host = std::make_shared<OfflineSFSGameHost>(injector, std::move(bus), random);
    // This pointer refers to the manager but shares the host's reference count, because the
    // manager is a member of the host and must not be deleted by itself.
    std::shared_ptr<OfflineBingoSFSManager> manager(host, &host->manager());
    injector->mapValue<OfflineBingoSFSManager>(manager);
    loadModes(host);
    return manager;
}

// Timer, store and connector are fetched here once, so they have to be mapped before the host is
// built. The bus is copied into the base and not moved, since the binding still needs it. The
// manager is declared before the binding, which takes a reference to it.
OfflineSFSGameHost::OfflineSFSGameHost(const std::shared_ptr<platform::mvc::Injector>& injector,
                                       std::shared_ptr<platform::events::EventDispatcher> bus, OfflineSFSRandom random)
    : OfflineSFSAppHost(bus, injector->getInstance<core::GameTimer>(), injector->getInstance<core::LocalSavedData>(),
                        injector->getInstance<core::SmartFoxConnector>(), random),
      _injector(injector),
      _manager(*this),
      _binding(bus, _manager, [this] { return clientTime(); }),
      _hints(injector) {}

void OfflineSFSGameHost::loadModes(const std::shared_ptr<OfflineSFSGameHost>& host) {
    const auto bus = host->bus();
    // Sent before the load request, so that a loader answering at once cannot remove the overlay
    // before it was added.
    bus->dispatchEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    // The loader may answer after the service has gone.
    const std::weak_ptr<OfflineSFSGameHost> weak = host;
    const platform::Callback loaded([weak](const platform::Value& document) {
        if (const auto h = weak.lock()) {
            // The manager has the document before the overlay goes away.
            h->_manager.setModesDocument(document);
            h->bus()->dispatchEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
        }
    });
    const platform::Callback failed([weak](const platform::Value&) {
        if (const auto h = weak.lock()) {
            h->log("The offline modes document did not load");
        }
    });
    bus->dispatchEvent(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID, std::make_shared<core::LoadAssetByIdEventVO>(ASSET_OFFLINE_MODES),
        loaded, platform::Value(nullptr), failed));
}

std::string OfflineSFSGameHost::roomXmlId() const {
    const auto room = instanceOf<RoomModel>(_injector);
    return room ? room->xmlId() : std::string();
}

platform::Value OfflineSFSGameHost::currentRoomData() const {
    platform::Value data = OfflineSFSAppHost::currentRoomData();
    const auto room = instanceOf<RoomModel>(_injector);
    // The model's grid size replaces the base values only when both counts are positive; otherwise
    // the data stays as the base class gave it.
    if (data.isObject() && room && room->numCols() > 0 && room->numRows() > 0) {
        data.set("no_cols", room->numCols());
        data.set("no_rows", room->numRows());
    }
    return data;
}

platform::Value OfflineSFSGameHost::roomConfig() const {
    const auto room = instanceOf<RoomModel>(_injector);
    // An empty object lets callers read fields without checking for a room first, as the bingo
    // check does with "package".
    return room ? room->config() : platform::Value::object();
}

std::vector<OfflineSFSPattern> OfflineSFSGameHost::roomPatterns() const {
    std::vector<OfflineSFSPattern> out;
    const auto room = instanceOf<RoomModel>(_injector);
    if (!room || !room->patterns()) {
        return out;
    }
    for (const auto& pattern : room->patterns()->patterns()) {
        // The order of the room's patterns is kept, and the collection id is converted to a number
        // through Value.
        out.push_back({pattern->cells(), platform::Value(pattern->collectionId()).toInt(), pattern->itemMap()});
    }
    return out;
}

OfflineSFSPlayerInfo OfflineSFSGameHost::player() const {
    const auto player = instanceOf<BingoPlayer>(_injector);
    if (!player) {
        return {};
    }
    return {player->id(), player->name(),  player->getUserInfoString("net_usr_id"),
            player->xp(), player->level(), player->boosters()};
}

// The tutorial's special-room sequence is not part of the game yet: the tutorial always runs its
// classic-room sequence.
bool OfflineSFSGameHost::tutorialSpecialRoomMode() const {
    return false;
}

std::string OfflineSFSGameHost::botPictureFolder() const {
    const auto settings = instanceOf<BingoSettingsXML>(_injector);
    // The trailing slash matters: the bots manager appends the picture's index and ".png" directly
    // to this text.
    return settings ? settings->getAbsUrl("bots/") : std::string("bots/");
}

void OfflineSFSGameHost::showFlyingText(const std::string& text) {
    // Sized like the daub's experience text, to the stage and the card it rises from.
    const auto card = _hints.firstCard();
    // Without a card on screen the card's factor is 1, so the layout's overall scale alone sets
    // the size.
    core::UIUtils::addFlyingText(text, std::nullopt, 1, "Changa One", 0x910000, 26, std::nullopt,
                                 UILayout::getNum(UILayoutKeys::OVERALL_SCALE) * (card ? card->scaleX() : 1));
}

void OfflineSFSGameHost::runTutorialHints(const OfflineSFSBingoGame&) {
    _hints.afterCall();
}

void OfflineSFSGameHost::stopTutorialHints() {
    _hints.stop();
}

}  // namespace bingo
