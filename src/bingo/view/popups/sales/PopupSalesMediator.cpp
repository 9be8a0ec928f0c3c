/*
 * Turns a sale record into a displayed popup: it works out the art's address, requests the load
 * and passes the result to setDisplay. Missing settings, an empty address and a failed load all
 * end in setDisplay(nullptr), so the popup gets an answer on each of these paths.
 */
#include "bingo/view/popups/sales/PopupSalesMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/utils/LoadedArt.h"
#include "bingo/view/popups/sales/PopupSales.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupSalesMediator, "com.torvik.bingo.view.popups.sales::PopupSalesMediator")

namespace bingo {

void PopupSalesMediator::onRegister() {
    BingoPopupMediator::onRegister();
    auto popup = std::dynamic_pointer_cast<PopupSales>(_popup);
    auto vo = popup ? std::dynamic_pointer_cast<PopupVOSales>(popup->vo()) : nullptr;
    // A popup of another type, or one without a sales record, is left alone and loads nothing.
    if (!vo) return;
    auto settings = getInjectedInstance<BingoSettingsXML>();
    const std::string url = settings ? vo->swfUrl(*settings) : std::string();
    if (url.empty()) {
        popup->setDisplay(nullptr);
        return;
    }
    // The load may outlast the popup, so the callbacks hold it weakly and do nothing once it is
    // gone.
    std::weak_ptr<PopupSales> weak = popup;
    dispatch(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_URL, std::make_shared<core::AssetLoadEventVO>(url),
        platform::Callback([weak, url](const platform::Value& content) {
            if (auto shown = weak.lock()) shown->setDisplay(LoadedArt::displayOf(content, url));
        }),
        platform::Value(nullptr), platform::Callback([weak](const platform::Value&) {
            if (auto shown = weak.lock()) shown->setDisplay(nullptr);
        })));
}

}  // namespace bingo
