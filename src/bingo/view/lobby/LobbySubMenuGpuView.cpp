#include "bingo/view/lobby/LobbySubMenuGpuView.h"

#include <algorithm>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/lobby/RoomIcon.h"
#include "bingo/view/lobby/RoomIconData.h"
#include "core/view/gpu/GpuMouseEvent.h"
#include "platform/display/Stage.h"

namespace bingo {

using platform::Value;

std::size_t LobbySubMenuGpuView::startEntry(const std::vector<EntryInfo>& entries,
                                            const std::optional<std::string>& remembered,
                                            const std::optional<std::string>& newUnlockedRoom) {
    std::size_t start = 0;
    if (remembered) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].sfsId == *remembered) start = i;
        }
    } else {
        int best = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].unlocked && entries[i].unlockLevel > best) {
                best = entries[i].unlockLevel;
                start = i;
            }
        }
    }
    if (newUnlockedRoom) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].settingsId == *newUnlockedRoom) return i;
        }
    }
    return start;
}

int LobbySubMenuGpuView::wrap(int index, int n) {
    if (n <= 0) return 0;
    const int r = index % n;
    return r < 0 ? r + n : r;
}

void LobbySubMenuGpuView::init(const LobbyBuildArgs& args) {
    LobbySubMenuView::init(args);
    _gpuContainer = std::make_shared<core::GpuSprite>();
    _ringContainer = std::make_shared<core::GpuSprite>();
    if (args.viewport && args.viewport->gpuGameContainer()) args.viewport->gpuGameContainer()->addChild(_gpuContainer);
    _gpuContainer->addChild(_ringContainer);
    if (auto row = UILayout::getValues(UILayoutKeys::LOBBY_MENU_GPU); row && row->size() >= 2) {
        _ringContainer->setX((*row)[0]);
        _ringContainer->setY((*row)[1]);
    }

    std::vector<std::string> kept;
    const Value info = _data.get("lobby_info");
    for (std::size_t i = 0; info.isContainer() && args.settings && i < info.length(); ++i) {
        const std::string sfsId = info.at(i).toString();
        if (!args.settings->getRoomBySFSId(sfsId).isNullish()) kept.push_back(sfsId);
    }
    if (!kept.empty() && kept.size() < static_cast<std::size_t>(TOT_ROOMS)) {
        const std::vector<std::string> once = kept;
        kept.insert(kept.end(), once.begin(), once.end());
    }
    const int level = args.player ? args.player->level() : 0;
    std::vector<EntryInfo> infos;
    for (const auto& sfsId : kept) {
        auto entry = std::make_shared<RoomIconData>(sfsId, args.contextDispatcher);
        entry->addRoomInfo(*args.settings, level);
        infos.push_back({sfsId, entry->settingsRoomId(), entry->unlocked(), entry->unlockLevel()});
        _entries.push_back(entry);
    }

    std::optional<std::string> remembered;
    if (auto it = currentRoomIndex.find(_id); it != currentRoomIndex.end()) remembered = it->second;
    if (!_entries.empty()) {
        const std::size_t start = startEntry(infos, remembered, LobbyView::newUnlockedRoom);
        currentRoomIndex[_id] = _entries[start]->roomId();
        std::rotate(_entries.begin(), _entries.begin() + static_cast<std::ptrdiff_t>(start), _entries.end());
    }
    _currentIndex = 0;

    for (int i = 0; i < TOT_ROOMS; ++i) {
        auto slot = std::make_shared<RoomIcon>(args.contextDispatcher);
        slot->setEnabled(true);
        RoomIcon* raw = slot.get();
        slot->addNativeEventListener(core::GpuMouseEvent::CLICK, [this, raw](platform::events::Event&) { slotTapped(raw); });
        _ringContainer->addChild(slot);
        _slots.push_back(slot);
    }
}

void LobbySubMenuGpuView::slotTapped(const RoomIcon* slot) {
    if (_slots.empty() || slot != _slots[CENTRE].get()) return;
    const auto& entry = slot->data();
    if (!entry || !entry->unlocked()) return;
    currentRoomIndex[_id] = entry->roomId();
    dispatchEvent(std::make_shared<BingoRoomEvent>(ROOM_SELECT, Value(entry->roomId())));
}

void LobbySubMenuGpuView::moveRoom(bool left) { setRoom(_currentIndex + (left ? -1 : 1)); }

void LobbySubMenuGpuView::layout(int index) {
    const int n = static_cast<int>(_entries.size());
    if (n == 0 || _slots.empty()) return;
    auto assign = [this, n](int slot, int entry, double position) {
        _slots[slot]->setData(_entries[wrap(entry, n)]);
        _slots[slot]->setMenuPosition(position);
    };
    assign(CENTRE, index, 0);
    for (int d = 1; d <= CENTRE; ++d) {
        assign(CENTRE + d, index + d, d);
        assign(CENTRE - d, index - d, -d);
    }
}

void LobbySubMenuGpuView::setRoom(int target) {
    const int n = static_cast<int>(_entries.size());
    if (n == 0) return;
    const int step = _currentIndex - target;
    target = wrap(target, n);
    layout(_currentIndex);
    const bool changed = target != _currentIndex;
    _currentIndex = target;
    if (!changed) {
        layout(_currentIndex);
        return;
    }
    setFrameRate(TURN_FPS);
    for (int i = 0; i < TOT_ROOMS; ++i) {
        auto& slot = _slots[i];
        if (i == CENTRE) {
            slot->move(step, [this] {
                setFrameRate(IDLE_FPS);
                layout(_currentIndex);
            });
        } else {
            slot->move(slot->menuPosition() + step);
        }
    }
}

void LobbySubMenuGpuView::setFrameRate(double fps) {
    if (auto* s = stage()) s->setFrameRate(fps);
}

void LobbySubMenuGpuView::hide() {
    LobbySubMenuView::hide();
    if (_ringContainer) _ringContainer->setVisible(false);
}

void LobbySubMenuGpuView::show() {
    LobbySubMenuView::show();
    if (_ringContainer) _ringContainer->setVisible(true);
    if (!_laidOut) {
        _laidOut = true;
        setRoom(0);
    }
}

void LobbySubMenuGpuView::cleanUp() {
    for (auto& slot : _slots) slot->cleanUp();
    for (auto& entry : _entries) entry->cleanUp();
    _slots.clear();
    _entries.clear();
    if (_gpuContainer) {
        _gpuContainer->removeFromParent();
        _gpuContainer->cleanUp();
    }
    LobbySubMenuView::cleanUp();
}

}  // namespace bingo
