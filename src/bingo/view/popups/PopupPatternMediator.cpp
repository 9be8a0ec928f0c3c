/*
 * Prepares the pattern popup in three waits-and-steps: the collection cache is requested, then the
 * popup art is ensured, then the popup is initialised and given the room's patterns. Both
 * callbacks may run late, so each tests _alive before it uses the mediator.
 */
#include "bingo/view/popups/PopupPatternMediator.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/popups/PopupArt.h"
#include "bingo/view/popups/PopupPattern.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/Injector.h"

BINGO_REGISTER_CLASS(bingo::PopupPatternMediator, "com.torvik.bingo.view.popups::PopupPatternMediator")

namespace bingo {

void PopupPatternMediator::onRegister() {
    BingoPopupMediator::onRegister();
    // Only a weak pointer is captured: a strong one would keep _alive from ever expiring while a
    // callback is pending.
    std::weak_ptr<int> alive = _alive;
    auto bus = eventDispatcher();
    auto pool = assetsClassPool;
    dispatch(std::make_shared<AssetsCacheEvent>(
        AssetsCacheEvent::TYPE_COLLECTION, platform::Callback([this, alive, bus, pool] {
            if (alive.expired()) return;
            PopupArt::ensure(bus, pool, PopupArt::GENERAL_POPUPS_ASSET,
                             {{"RsPC_PopupPattern", AssetsKeys::POPUP_PATTERN},
                              {"RsPC_PopupPattern_Slot", AssetsKeys::POPUP_PATTERN_SLOT},
                              {"RsPC_PopupSettings_1", AssetsKeys::POPUP_SETTINGS_1}},
                             [this, alive] {
                                 if (!alive.expired()) initView();
                             });
        })));
}

void PopupPatternMediator::initView() {
    auto popup = std::dynamic_pointer_cast<PopupPattern>(_popup);
    if (!popup) return;
    popup->init();
    auto injector = this->injector();
    // The mapping is tested before the lookup; with no room mapped the popup keeps its texts and
    // shows no patterns.
    auto room = injector && injector->hasMapping<RoomModel>() ? getInjectedInstance<RoomModel>() : nullptr;
    if (room) popup->generatePatterns(*room);
}

}  // namespace bingo
