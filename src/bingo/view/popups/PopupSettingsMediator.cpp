/*
 * Connects the settings popup to the sound service, the local store and the application
 * parameters. onRegister has the settings assets cached and the art ensured, and only then does
 * initView fill the popup and listen for clicks on its icons. A click goes to iconClick, which
 * changes the setting where it is kept; refresh then sets the icons from what the services report,
 * not from the click itself. cleanUp takes the listeners off again.
 */
#include "bingo/view/popups/PopupSettingsMediator.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/popups/PopupArt.h"
#include "bingo/view/popups/PopupSettings.h"
#include "core/GameEnvironment.h"
#include "core/data/LocalSavedData.h"
#include "core/models/AppParams.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "core/services/sound/SoundManager.h"
#include "core/utils/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/Injector.h"

BINGO_REGISTER_CLASS(bingo::PopupSettingsMediator, "com.torvik.bingo.view.popups::PopupSettingsMediator")

namespace bingo {

using platform::Value;

namespace {

// Missing parameters and nullish values both come back as empty text, so pageUrls can join its
// strings without checks.
std::string param(const core::AppParams* params, const char* key) {
    Value value = params ? params->getString(key) : Value();
    return value.isNullish() ? std::string() : value.toString();
}

}  // namespace

// The order is fixed: the popup's link buttons go by position, and iconClick takes entry 3 as the
// FAQ. A FAQ of "help" and the id "42" give "help?player_id=42".
std::vector<std::string> PopupSettingsMediator::pageUrls(const std::string& fan, const std::string& privacy,
                                                         const std::string& tos, const std::string& faq,
                                                         const std::string& playerId) {
    return {fan, privacy, tos, faq + "?player_id=" + playerId};
}

void PopupSettingsMediator::onRegister() {
    BingoPopupMediator::onRegister();
    // Expires together with the mediator, which holds the only strong pointer. Both callbacks
    // below test it before using this, because the art may arrive after the popup has gone.
    std::weak_ptr<int> alive = _alive;
    auto bus = eventDispatcher();
    auto pool = assetsClassPool;
    dispatch(std::make_shared<AssetsCacheEvent>(
        AssetsCacheEvent::TYPE_SETTINGS, platform::Callback([this, alive, bus, pool] {
            if (alive.expired()) return;
            PopupArt::ensure(bus, pool, PopupArt::GENERAL_POPUPS_ASSET,
                             {{"RsPC_PopupSettings_1", AssetsKeys::POPUP_SETTINGS_1},
                              {"RsPC_PopupPattern", AssetsKeys::POPUP_PATTERN},
                              {"RsPC_PopupPattern_Slot", AssetsKeys::POPUP_PATTERN_SLOT}},
                             [this, alive] {
                                 if (!alive.expired()) initView();
                             });
        })));
}

// Waiting for the next game counts as playing too. The room model is consulted only when the
// connector is missing or reports neither state.
bool PopupSettingsMediator::isPlayingGame() const {
    if (auto connector = getInjectedInstance<core::SmartFoxConnector>();
        connector && (connector->isUserPlayingGame() || connector->isUserWaitingForNextGame()))
        return true;
    // The mapping is checked before the room is requested; without one the answer is false.
    auto injector = this->injector();
    auto room = injector && injector->hasMapping<RoomModel>() ? getInjectedInstance<RoomModel>() : nullptr;
    return room && room->isPlaying();
}

void PopupSettingsMediator::initView() {
    auto popup = std::dynamic_pointer_cast<PopupSettings>(_popup);
    if (!popup) return;
    auto player = getInjectedInstance<BingoPlayer>();
    // Without a player the id is empty, and the FAQ address then ends in "player_id=".
    const std::string id = player ? player->id() : std::string();
    popup->init(id, isPlayingGame());
    auto params = getInjectedInstance<core::AppParams>();
    popup->urls = pageUrls(param(params.get(), "page_fan"), param(params.get(), "page_privacy"),
                           param(params.get(), "page_tos"), param(params.get(), "page_faq"), id);
    // An icon's place in the array is its type, so i can be handed to iconClick as it is. Icons
    // that are null are skipped.
    for (int i = 0; i < PopupSettings::ICON_COUNT; ++i) {
        auto icon = popup->icons()[static_cast<std::size_t>(i)];
        if (!icon) continue;
        auto listener = icon->addEventListener(platform::display::MouseEvent::CLICK,
                                               [this, i](platform::events::Event&) { iconClick(i); });
        // The listener captures a bare this, so its id is kept with its target for cleanUp to
        // remove it.
        _listeners.emplace_back(icon, listener);
    }
    refresh();
}

// A missing sound service shows its three switches as off, and a missing store does the same for
// graphics. Support has no state and is always shown as on.
void PopupSettingsMediator::refresh() {
    auto popup = std::dynamic_pointer_cast<PopupSettings>(_popup);
    if (!popup) return;
    auto sound = getInjectedInstance<core::SoundManager>();
    auto store = getInjectedInstance<core::LocalSavedData>();
    popup->setIconEnable(PopupSettings::TYPE_SFX, sound && sound->sfxEnabled());
    popup->setIconEnable(PopupSettings::TYPE_MUSIC, sound && sound->musicEnabled());
    popup->setIconEnable(PopupSettings::TYPE_CALLING_VOICE, sound && sound->voiceEnabled());
    popup->setIconEnable(PopupSettings::TYPE_SUPPORT, true);
    popup->setIconEnable(PopupSettings::TYPE_GRAPHICS,
                         store &&
                             store->data().get(core::LocalSavedData::KEY_HD_STAGE_QUALITY).looseEquals(Value("1")));
}

void PopupSettingsMediator::iconClick(int type) {
    auto popup = std::dynamic_pointer_cast<PopupSettings>(_popup);
    auto sound = getInjectedInstance<core::SoundManager>();
    switch (type) {
        case PopupSettings::TYPE_SFX:
            if (sound) sound->setSfxEnabled(!sound->sfxEnabled());
            break;
        case PopupSettings::TYPE_MUSIC:
            if (sound) sound->setMusicEnabled(!sound->musicEnabled());
            break;
        case PopupSettings::TYPE_CALLING_VOICE:
            if (sound) sound->setVoiceEnabled(!sound->voiceEnabled());
            break;
        case PopupSettings::TYPE_SUPPORT: {
            auto env = core::GameEnvironment::current();
            // Outside an AIR build a click on support opens nothing. The size test guards the read
            // of entry 3.
            if (env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD)) {
                if (popup && popup->urls.size() > 3) PopupSettings::openPage(popup->urls[3]);
            }
            break;
        }
        case PopupSettings::TYPE_GRAPHICS: {
            auto store = getInjectedInstance<core::LocalSavedData>();
            if (!store) break;
            Value data = store->data();
            // This is the new state, the opposite of the stored one: a stored "1" makes high
            // false, which saves "0" and sets the stage to Medium.
            const bool high = !data.get(core::LocalSavedData::KEY_HD_STAGE_QUALITY).looseEquals(Value("1"));
            data.set(core::LocalSavedData::KEY_HD_STAGE_QUALITY, high ? "1" : "0");
            // A failed save is only logged; the new quality still applies to the running stage.
            if (!store->flush()) core::Log::logError("Failed to save the stage quality");
            auto injector = this->injector();
            auto stage = injector && injector->hasMapping<platform::display::Stage>()
                             ? getInjectedInstance<platform::display::Stage>()
                             : nullptr;
            if (stage)
                stage->setQuality(high ? platform::display::StageQuality::High
                                       : platform::display::StageQuality::Medium);
            break;
        }
        default:
            break;
    }
    // Runs after every click, so the icons show the state that was really reached, even when a
    // service was missing and nothing changed.
    refresh();
}

// The listeners go before the base class cleans up, while the icons are still held here. Clearing
// the list keeps a second call from removing them twice.
void PopupSettingsMediator::cleanUp() {
    for (auto& [target, id] : _listeners)
        target->removeEventListener(id);
    _listeners.clear();
    BingoPopupMediator::cleanUp();
}

}  // namespace bingo
