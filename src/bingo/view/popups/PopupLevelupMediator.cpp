#include "bingo/view/popups/PopupLevelupMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/view/popups/PopupLevelup.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/utils/Formatting.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupLevelupMediator, "com.torvik.bingo.view.popups::PopupLevelupMediator")

namespace bingo {

namespace {

// The picture of a level that unlocks no room.
constexpr const char* kNoRoomLogo = "27";

}  // namespace

void PopupLevelupMediator::onRegister() {
    BingoPopupMediator::onRegister();
    auto popup = std::dynamic_pointer_cast<PopupLevelup>(_popup);
    auto vo = popup ? std::dynamic_pointer_cast<PopupVOLevelup>(popup->vo()) : nullptr;
    if (!vo) return;
    auto settings = getInjectedInstance<BingoSettingsXML>();
    auto locale = getInjectedInstance<core::LocaleXML>();
    auto msg = [&](const std::string& id) { return locale ? locale->msg(id) : std::string(); };
    const auto unlocking = settings ? settings->getUnlockingRooms(vo->level) : std::vector<std::string>{};
    if (!unlocking.empty()) {
        platform::Value room = settings->getRoomById(unlocking.front());
        vo->unlockRoomId = unlocking.front();
        vo->logoId = room.get("pro_icn_id").isNullish() ? std::string() : room.get("pro_icn_id").toString();
        vo->description = core::Formatting::replacedOnce(msg("54"), "%rmname%", msg(room.get("name_id").toString()));
    } else {
        const auto next = settings ? settings->getNextUnlockingRooms(vo->level) : std::vector<std::string>{};
        if (!next.empty()) {
            // The settings list rooms in their own order, not by level: the next room is the one
            // that opens soonest (the first listed among rooms of the same level).
            platform::Value room = settings->getRoomById(next.front());
            for (const auto& id : next) {
                platform::Value candidate = settings->getRoomById(id);
                if (BingoSettingsXML::unlockLevel(candidate) < BingoSettingsXML::unlockLevel(room)) room = candidate;
            }
            vo->description = core::Formatting::replacedOnce(msg("51"), "%lvlno%", room.get("unk_lvl").toString());
            // The next lobby's carousels start on the room the text names.
            AppMemory::of(injector())->lobby.newUnlockedRoom = room.get("id").toString();
        } else {
            vo->description = msg("173");
        }
        vo->logoId = std::string(kNoRoomLogo);
    }
    std::weak_ptr<PopupLevelup> weak = popup;
    dispatch(std::make_shared<AssetsCacheEvent>(AssetsCacheEvent::TYPE_LEVELUP, platform::Callback([weak] {
                                                    if (auto shown = weak.lock()) shown->init();
                                                })));
}

void PopupLevelupMediator::cleanUp() {
    // The mediator goes once the closed popup has left the stage: a button's close asks for the
    // level-up advert then, with no popup of its own still open.
    auto popup = std::dynamic_pointer_cast<PopupLevelup>(_popup);
    if (popup && popup->adTriggerDue() && !_adTriggered) {
        _adTriggered = true;
        dispatch(std::make_shared<AdsEvent>(AdsEvent::TRIGGER_AD,
                                            std::make_shared<AdsEventVO>(AdsEventVO::TRIGGER_LEVEL_UP)));
    }
    BingoPopupMediator::cleanUp();
}

}  // namespace bingo
