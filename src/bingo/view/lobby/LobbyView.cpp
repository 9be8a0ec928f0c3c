/*
 * Builds the lobby from the settings: each sorted record becomes a tab, and a usable one also gets
 * a carousel that starts hidden. _tabs, _subTypes and _tapListeners are filled together and share
 * one index, a null carousel marking a tab whose tap only opens the coming-soon popup. Taps on
 * usable tabs, setLobby and nativigateTo all end in selectTab, which swaps the carousel on display
 * and writes the index to AppMemory, so a later lobby given the same memory can open on the same
 * tab. Before init the lists are empty and a selection does nothing.
 */
#include "bingo/view/lobby/LobbyView.h"

#include <algorithm>
#include <cmath>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/lobby/LobbyTypeIcon.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MouseEvent.h"
#include "platform/mvc/ClassRegistration.h"

// Room entry finds the lobby on screen by this name to take it away.
BINGO_REGISTER_CLASS(bingo::LobbyView, "com.torvik.bingo.view.lobby::LobbyView")

namespace bingo {

using platform::Value;

std::vector<Value> LobbyView::sortedLobbies(const Value& lobbies) {
    std::vector<Value> records;
    if (lobbies.isArray()) {
        for (std::size_t i = 0; i < lobbies.length(); ++i)
            records.push_back(lobbies.at(i));
    } else if (lobbies.isContainer()) {
        // A single lobby can come as the record itself instead of a list; having its own id tells
        // it from a container of records.
        if (lobbies.get("id").isNullish()) {
            for (const auto& key : lobbies.keys())
                records.push_back(lobbies.get(key));
        } else {
            records.push_back(lobbies);
        }
    }
    // Compared as numbers, 2 comes before 10, which text order would reverse. The stable sort
    // keeps records of equal order as they came.
    std::stable_sort(records.begin(), records.end(), [](const Value& a, const Value& b) {
        return a.get("disp_order").toNumber() < b.get("disp_order").toNumber();
    });
    return records;
}

int LobbyView::firstTab(int level, bool specialRoomMode) {
    // The condition is the whole or-expression: level 1 gives tab 0, level 2 gives tab 1, and
    // special room mode gives tab 1 at any level.
    return level > 1 || specialRoomMode ? 1 : 0;
}

void LobbyView::init(const LobbyBuildArgs& args) {
    _memory = args.memory ? args.memory : std::make_shared<AppMemory>();
    _carouselContainer = std::make_shared<core::FlashSprite>();
    _highlight = std::make_shared<core::FlashSprite>();
    _tabContainer = std::make_shared<core::FlashSprite>();
    if (auto cls = args.classPool ? args.classPool->getAsset(AssetsKeys::LOBBY_ROOM_TYPE_SELECTION) : nullptr) {
        if (auto art = cls->create()) _highlight->addChild(art);
    }
    _highlight->setEnabled(false);
    addChild(_carouselContainer);
    addChild(_highlight);
    addChild(_tabContainer);

    double firstX = 0, tabY = 0, distance = 0;
    if (auto row = UILayout::getValues(UILayoutKeys::LOBBY_ELEMENTS); row && row->size() >= 3) {
        firstX = (*row)[0];
        tabY = (*row)[1];
        distance = (*row)[2];
    }
    const auto records = sortedLobbies(args.settings ? args.settings->getSettings("lobbys", "lobby") : Value());
    for (std::size_t k = 0; k < records.size(); ++k) {
        auto tab = std::make_shared<LobbyTypeIcon>(records[k]);
        std::shared_ptr<LobbySubMenuView> carousel;
        if (tab->available()) {
            carousel = LobbySubMenuView::createInstance(records[k]);
            carousel->init(args);
            // A carousel stays out of the display list until selectTab adds it to the container
            // and shows it.
            carousel->hide();
        }
        tab->setX(firstX + static_cast<double>(k) * distance);
        tab->setY(tabY);
        tab->setButtonMode(true);
        // Copied into the handler by value, as the tap comes after the loop has moved on; by then
        // _subTypes has its entry for this tab.
        const int index = static_cast<int>(k);
        _tapListeners.push_back(
            tab->addEventListener(platform::display::MouseEvent::CLICK, [this, index](platform::events::Event&) {
                if (_subTypes[static_cast<std::size_t>(index)])
                    selectTab(index);
                else
                    comingSoon();
            }));
        _tabContainer->addChild(tab);
        _tabs.push_back(tab);
        // Pushed even when null, or the tabs after this one would open the wrong carousel.
        _subTypes.push_back(carousel);
    }
    // Fewer than four tabs are centred in the room of four: two tabs 100 apart both move right by
    // (4 - 2) * 100 / 2 = 100.
    if (_tabs.size() < 4) {
        const double shift = std::floor(static_cast<double>(4 - _tabs.size()) * distance / 2);
        for (auto& tab : _tabs)
            tab->setX(tab->x() + shift);
    }
    auto& lobby = _memory->lobby;
    // Cleared only after the carousels' init, which got the same memory when one was passed in,
    // and before a next lobby could take the room for newly unlocked again.
    lobby.newUnlockedRoom.reset();
    // A negative index means no tab has been selected with this memory yet; otherwise the earlier
    // choice stands.
    if (lobby.selectedIndex < 0)
        lobby.selectedIndex = firstTab(args.player ? args.player->level() : 0, _memory->tutorial.splRoomMode);
    selectTab(lobby.selectedIndex);
}

void LobbyView::setLobby(core::nsViewSetter, int index) {
    selectTab(index);
}

// A tab without rooms yet answers a tap instead of ignoring it.
void LobbyView::comingSoon() {
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = "Coming Soon";
    vo->body = "These rooms are on their way. Play the open rooms meanwhile!";
    vo->buttonTexts = {std::string("OK")};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    dispatchContextEvent(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

void LobbyView::selectTab(int index) {
    // A bad index or a tab without a carousel leaves both the display and the remembered selection
    // untouched.
    if (index < 0 || index >= static_cast<int>(_tabs.size()) || !_subTypes[index]) return;
    int& selected = _memory->lobby.selectedIndex;
    // The memory can outlive a lobby, so the old index is checked against this lobby's tabs as
    // well.
    if (selected >= 0 && selected < static_cast<int>(_tabs.size()) && _subTypes[selected]) {
        auto& old = _subTypes[selected];
        old->hide();
        // When init reopens the remembered tab, old and new are the same carousel and it has no
        // parent yet.
        if (old->parent()) _carouselContainer->removeChild(old);
        _tabs[selected]->setMouseEnabled(true);
    }
    selected = index;
    _carouselContainer->addChild(_subTypes[index]);
    _subTypes[index]->show();
    _highlight->setX(_tabs[index]->x());
    _highlight->setY(_tabs[index]->y());
    // The tab's art never takes the tap (see LobbyTypeIcon), whether it is selected or not.
    _tabs[index]->setMouseEnabled(false);
}

void LobbyView::nativigateTo(core::nsViewSetter key, const std::string& tabId) {
    for (std::size_t i = 0; i < _subTypes.size(); ++i) {
        // Only tabs with a carousel can match; an unknown id changes nothing.
        if (_subTypes[i] && _subTypes[i]->id() == tabId) {
            setLobby(key, static_cast<int>(i));
            return;
        }
    }
}

void LobbyView::cleanUp() {
    // Only the selected carousel hangs in the display list, so the others have to be reached
    // through _subTypes.
    for (auto& carousel : _subTypes) {
        if (carousel) carousel->cleanUp();
    }
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        // Each id belongs to the tab at the same index. The handler holds a bare this and must go
        // before the lobby does.
        _tabs[i]->removeEventListener(_tapListeners[i]);
        _tabs[i]->cleanUp();
    }
    _tapListeners.clear();
    BingoView::cleanUp();
}

}  // namespace bingo
