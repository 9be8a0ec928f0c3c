#include "bingo/view/popups/sales/PopupSalesMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/view/popups/sales/PopupSales.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ArtLoader.h"
#include "platform/art/ClassSpace.h"
#include "platform/art/DisplayHandle.h"
#include "platform/art/LibraryRoot.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupSalesMediator, "com.torvik.bingo.view.popups.sales::PopupSalesMediator")

namespace bingo {

namespace {

// An offer's art named as a JSON file arrives as its parsed document: its symbols join the class
// space here and the library stands for the loaded display, as a library loaded from bytes does.
platform::display::DisplayObjectPtr offerDisplay(const platform::Value& content, const std::string& url) {
    if (!content.isObject() || !content.has("symbols")) return platform::art::DisplayHandle::unwrap(content);
    auto library = platform::art::ArtLibraryReader::readDocument(content);
    if (!library) return nullptr;
    library->setBaseLocation(platform::art::ArtLoader::folderOf(url));
    platform::art::ClassSpace::application().define(library);
    return std::make_shared<platform::art::LibraryRoot>(library);
}

}  // namespace

void PopupSalesMediator::onRegister() {
    BingoPopupMediator::onRegister();
    auto popup = std::dynamic_pointer_cast<PopupSales>(_popup);
    auto vo = popup ? std::dynamic_pointer_cast<PopupVOSales>(popup->vo()) : nullptr;
    if (!vo) return;
    auto settings = getInjectedInstance<BingoSettingsXML>();
    const std::string url = settings ? vo->swfUrl(*settings) : std::string();
    if (url.empty()) {
        popup->setDisplay(nullptr);
        return;
    }
    std::weak_ptr<PopupSales> weak = popup;
    dispatch(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_URL, std::make_shared<core::AssetLoadEventVO>(url),
        platform::Callback([weak, url](const platform::Value& content) {
            if (auto shown = weak.lock()) shown->setDisplay(offerDisplay(content, url));
        }),
        platform::Value(nullptr), platform::Callback([weak](const platform::Value&) {
            if (auto shown = weak.lock()) shown->setDisplay(nullptr);
        })));
}

}  // namespace bingo
