/*
 * Builds the store window once and then switches between tabs that were all created up front. A
 * tile's buy event is checked and sent again on the popup, from where the mediator starts the
 * purchase and calls back setEnableForBuy. The veil serves as both the visual cover and the state:
 * it counts as on while it has a parent. Listeners are kept with their targets in one list, which
 * cleanUp empties before the tabs are released.
 */
#include "bingo/view/popups/store/PopupStore.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/device/services/BingoAirInAppBase.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/view/popups/store/PopupBoostersInfo.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupStore, "com.torvik.bingo.view.popups.store::PopupStore")

namespace bingo {

using platform::display::DisplayObject;
using platform::display::MouseEvent;
using platform::display::MovieClip;
using platform::display::SimpleButton;

namespace {

// The locale texts of the tab buttons.
constexpr const char* kTabTexts[] = {"10", "11", "12", "13"};
constexpr const char* TEXT_PROMOTION = "222";

}  // namespace

// Button names count from 0, so index 2 looks up tab2Btn. Callers must allow for null when the art
// lacks the button.
std::shared_ptr<SimpleButton> PopupStore::tabButton(int index) const {
    return part<SimpleButton>(_display, "tab" + std::to_string(index) + "Btn");
}

void PopupStore::init() {
    auto vo = data();
    // An existing display means the store is already built, so a second call changes nothing and
    // adds no second set of listeners.
    if (!vo || _status >= STATUS_CLOSING || _display) return;
    setDisplayAsset(AssetsKeys::POPUP_STORE);
    // Checked again because setting the art may leave no display, or the popup may have started to
    // close meanwhile.
    if (!_display || _status >= STATUS_CLOSING) return;
    _tabHolder = std::make_shared<platform::display::Sprite>();
    _display->addChild(_tabHolder);
    auto billing = getInjectedInstance<BingoAirInAppBase>();
    StoreTabContent::PriceLookup prices;
    // Without billing the lookup stays empty and the tiles show the figure from the pack.
    if (billing) prices = [billing](const std::string& packId) { return billing->localizedPrice(packId); };
    for (int t = 0; t < TABS; ++t) {
        if (auto button = tabButton(t)) {
            core::ButtonTexts::setBtnText(*button, msg(kTabTexts[t]));
            // The handlers capture a bare this, so each is stored with its target for cleanUp to
            // detach.
            _listeners.emplace_back(
                button,
                button->addEventListener(MouseEvent::CLICK, [this, t](platform::events::Event&) { selectTab(t); }));
        }
        // The content is made even when the record has no packs for this tab, so selecting it
        // shows an empty page rather than failing.
        auto content = std::make_shared<StoreTabContent>(t);
        if (vo->packs()[t]) content->createSlots(_classPool, *vo->packs()[t], prices);
        for (const auto& row : content->packs()) {
            for (const auto& tile : row) {
                if (!tile) continue;
                _listeners.emplace_back(
                    tile, tile->addEventListener(StorePack::BUY_CLICK, [this](platform::events::Event& e) {
                        auto* click = dynamic_cast<BingoEvent*>(&e);
                        auto pack = click ? click->eventDataAs<PopupVOStorePack>() : nullptr;
                        // The tile's event is sent on under the popup's own name, the one the
                        // mediator listens for. A tap that arrives while the veil is up is
                        // dropped.
                        if (pack && !veiled()) dispatchEvent(std::make_shared<BingoEvent>(BUY_CLICK, pack));
                    }));
            }
        }
        _tabs[static_cast<std::size_t>(t)] = std::move(content);
    }
    setText(part<platform::display::TextField>(_display, "promotionTopTxt"), msg(TEXT_PROMOTION));
    if (auto info = part<DisplayObject>(_display, "infoBtn")) {
        _listeners.emplace_back(
            info, info->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) { openBoostersInfo(); }));
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    // This has to follow the loop, since selectTab shows content from _tabs. An index out of range
    // selects nothing and leaves _selected at -1.
    selectTab(vo->defaultTab());
    const auto size = UILayout::getPos(UILayoutKeys::RESOLUTION).value_or(platform::display::Point{1024, 768});
    // The veil is only prepared here; without a parent it is neither drawn nor counted by
    // veiled().
    _veil = std::make_shared<platform::display::Shape>();
    _veil->graphics().beginFill(0xFFFFFF, 0.4);
    _veil->graphics().drawRect(0, 0, size.x, size.y);
    _veil->graphics().endFill();
}

void PopupStore::selectTab(int tab) {
    if (tab < 0 || tab >= TABS || !_display) return;
    for (int t = 0; t < TABS; ++t) {
        if (auto button = tabButton(t)) {
            // The chosen tab's button is the one disabled, so it cannot be tapped again while its
            // page is showing.
            core::UIUtils::enableDisplay(button, t != tab, 0, 0, 0, 0);
        }
    }
    _selected = tab;
    // The holder is emptied first so that one page shows at a time; the removed page lives on in
    // _tabs.
    core::UIUtils::removeChildren(_tabHolder, false);
    if (const auto& content = _tabs[static_cast<std::size_t>(tab)]) _tabHolder->addChild(content);
    if (auto swap = part<DisplayObject>(_display, "chipsToCoinsBtn")) swap->setVisible(false);
    if (auto info = part<DisplayObject>(_display, "infoBtn")) info->setVisible(tab == PopupVOStore::TAB_BOOSTERS);
    // Frames count from 1 and tabs from 0, so tab 2 uses frame 3.
    if (auto marker = part<MovieClip>(_display, "tabselectionMc")) marker->gotoAndStop(tab + 1);
}

void PopupStore::setEnableForBuy(bool enabled) {
    // Input is switched even before the veil exists; the veil part is skipped until init has made
    // it.
    setMouseChildren(enabled);
    if (!_veil) return;
    if (enabled) {
        if (_veil->parent()) removeChild(_veil);
    } else {
        // Added last, so it lies above the store's other children.
        addChild(_veil);
    }
}

void PopupStore::openBoostersInfo() {
    dispatchContextEvent(std::make_shared<core::PopupCreateEvent>(std::make_shared<core::PopupCreateEventVO>(
        core::PopupCreateEventVO::classOf<PopupBoostersInfo>(), nullptr, true)));
}

// Detaches the listeners first, while their targets are still held, then cleans the tabs and
// leaves the rest to the base class.
void PopupStore::cleanUp() {
    for (auto& [target, id] : _listeners)
        target->removeEventListener(id);
    _listeners.clear();
    for (auto& content : _tabs) {
        if (content) content->cleanUp();
        content = nullptr;
    }
    _tabHolder = nullptr;
    _veil = nullptr;
    BingoPopup::cleanUp();
}

}  // namespace bingo
