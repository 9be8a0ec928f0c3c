/*
 * Shows a tab's rooms as a ring: TOT_ROOMS slots are reused over a circular list of entries, and
 * _currentIndex names the entry in the CENTRE slot. layout binds entries to slots at whole
 * positions. Drags, swipes and the wheel change _currentIndex, and turn slides the slots by the
 * matching step before layout binds them again; a positive step goes with a lower index. init
 * builds entries and slots, while the first show lays them out. The room to open on is kept per
 * tab in the shared lobby memory.
 */
#include "bingo/view/lobby/LobbySubMenuGpuView.h"

#include <algorithm>
#include <cmath>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/lobby/RoomIcon.h"
#include "bingo/view/lobby/RoomIconData.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/view/gpu/GpuMouseEvent.h"
#include "core/view/scrollbar/MouseWheelEvent.h"
#include "platform/display/Stage.h"
#include "platform/gpu/GestureEvent.h"
#include "platform/host/Host.h"

namespace bingo {

using platform::Value;

namespace {

// Without a host the clock stays at 0, so a release is then judged to follow its last drag step at
// once.
std::int64_t hostNow() {
    auto* host = platform::host::Host::current();
    return host ? host->now() : 0;
}

}  // namespace

// A newly unlocked room wins if it is in the list, then the remembered room, then the unlocked
// room with the highest unlock level. With levels 1, 5 and 9 where 9 is locked, the result is
// index 1. Equal levels keep the earlier entry, and a remembered room that is no longer listed
// gives index 0. An empty list also gives 0, so the caller must check for entries before using the
// result.
std::size_t LobbySubMenuGpuView::startEntry(const std::vector<EntryInfo>& entries,
                                            const std::optional<std::string>& remembered,
                                            const std::optional<std::string>& newUnlockedRoom) {
    std::size_t start = 0;
    if (remembered) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // With duplicates the last match wins. In a list doubled to A, B, A, B a remembered B
            // gives 3, and after the rotation in init the ring reads the same as from index 1.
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
    // The remainder keeps the sign of index in C++, so negatives are shifted up: wrap(-1, 5) is 4
    // and wrap(7, 5) is 2.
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
    // Rooms the settings do not know are left out. Without settings nothing is kept, which is what
    // allows the loop over kept to dereference args.settings.
    for (std::size_t i = 0; info.isContainer() && args.settings && i < info.length(); ++i) {
        const std::string sfsId = info.at(i).toString();
        if (!args.settings->getRoomBySFSId(sfsId).isNullish()) kept.push_back(sfsId);
    }
    if (!kept.empty() && kept.size() < static_cast<std::size_t>(TOT_ROOMS)) {
        // A short list is doubled once; if it is still shorter than the ring, wrap repeats entries
        // in layout. The copy is needed because a vector must not insert a range of itself.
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
    if (auto it = _memory->lobby.currentRoomIndex.find(_id); it != _memory->lobby.currentRoomIndex.end())
        remembered = it->second;
    if (!_entries.empty()) {
        const std::size_t start = startEntry(infos, remembered, _memory->lobby.newUnlockedRoom);
        // Recorded before the rotation, while start still points at the chosen entry. Rotating A,
        // B, C, D by 2 gives C, D, A, B, so the opening room ends up at index 0.
        _memory->lobby.currentRoomIndex[_id] = _entries[start]->roomId();
        std::rotate(_entries.begin(), _entries.begin() + static_cast<std::ptrdiff_t>(start), _entries.end());
    }
    _currentIndex = 0;

    for (int i = 0; i < TOT_ROOMS; ++i) {
        auto slot = std::make_shared<RoomIcon>(args.contextDispatcher);
        slot->setEnabled(true);
        // A drag that ends on the centre room is not a tap on it.
        slot->setCheckForMinDistanceForTrigger(true);
        // A raw pointer is enough, since the listener belongs to the slot; a shared one would make
        // the slot own itself.
        RoomIcon* raw = slot.get();
        slot->addNativeEventListener(core::GpuMouseEvent::CLICK,
                                     [this, raw](platform::events::Event&) { slotTapped(raw); });
        _ringContainer->addChild(slot);
        _slots.push_back(slot);
    }

    _pan = std::make_unique<core::GpuPanGesture>(_ringContainer);
    _pan->direction = platform::gpu::PanGestureDirection::Horizontal;
    // The gesture reports stage units; the ring turns in its own.
    auto local = [this](double stageDx) {
        // Subtracting the mapped origin cancels the ring's own position and leaves a pure
        // distance.
        return _ringContainer->globalToLocal({stageDx, 0}).x - _ringContainer->globalToLocal({0, 0}).x;
    };
    for (const char* type :
         {platform::gpu::GestureEvent::GESTURE_BEGAN, platform::gpu::GestureEvent::GESTURE_CHANGED}) {
        _panListeners.push_back(
            _pan->addEventListener(type, [this, local](platform::events::Event&) { dragBy(local(_pan->offsetX())); }));
    }
    _panListeners.push_back(
        _pan->addEventListener(platform::gpu::GestureEvent::GESTURE_ENDED, [this, local](platform::events::Event&) {
            // Speed counts only if the last drag step came within SWIPE_WINDOW_MS of the release.
            // After a pause 0 is passed, and dragEnd decides by distance.
            const bool recent = hostNow() - _lastDragMs <= SWIPE_WINDOW_MS;
            dragEnd(recent ? local(_pan->getAveVelocity().x) : 0);
        }));
}

void LobbySubMenuGpuView::slotTapped(const RoomIcon* slot) {
    // Taps count on the centre slot alone, and not while a drag is under way.
    if (_dragging || _slots.empty() || slot != _slots[CENTRE].get()) return;
    const auto& entry = slot->data();
    if (!entry) return;
    if (!entry->unlocked()) {
        lockedRoomTapped(entry->unlockLevel());
        return;
    }
    // A link to another tab is no room of this one: the tab keeps opening on its own rooms.
    if (!getHyperLinkForRoom(entry->roomId())) _memory->lobby.currentRoomIndex[_id] = entry->roomId();
    dispatchEvent(std::make_shared<BingoRoomEvent>(ROOM_SELECT, Value(entry->roomId())));
}

// A locked room says when it opens, rather than ignoring the tap.
void LobbySubMenuGpuView::lockedRoomTapped(int unlockLevel) {
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = "Room Locked";
    // A negative level has no figure to show, so the text does without one.
    vo->body = unlockLevel < 0 ? std::string("This room is not open yet.")
                               : "Reach level " + std::to_string(unlockLevel) + " to play in this room.";
    vo->buttonTexts = {std::string("OK")};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    dispatchContextEvent(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

void LobbySubMenuGpuView::moveRoom(bool left) {
    setRoom(_currentIndex + (left ? -1 : 1));
}

// Neighbours are bound outwards from the centre and wrap closes the ring: with 6 entries and index
// 0, the slot before the centre gets entry 5 at position -1. setMenuPosition also undoes any shift
// left by a drag or a turn.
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
    _dragging = false;
    _dragOffset = 0;
    // Taken before wrapping, so the ring turns the short way: from index 5 of 6 to target 6 the
    // step is -1, while the wrapped target 0 would give 5.
    const int step = _currentIndex - target;
    target = wrap(target, n);
    // Puts the slots at whole positions around the old room, so the turn does not start from a
    // half-finished move or drag.
    layout(_currentIndex);
    const bool changed = target != _currentIndex;
    _currentIndex = target;
    if (!changed) {
        layout(_currentIndex);
        return;
    }
    turn(step);
}

// Expects _currentIndex to hold the new room already, while the slots still show the old
// arrangement. With step -1 the slot right after the centre slides to position 0; when layout then
// runs, the centre slot takes over that same entry at 0, so the swap does not show. The slots move
// together, so one completion callback, on the centre slot, is enough. A step of 0 brings shifted
// slots back and restores the idle frame rate.
void LobbySubMenuGpuView::turn(int step) {
    setFrameRate(TURN_FPS);
    for (int i = 0; i < TOT_ROOMS; ++i) {
        const double to = i - CENTRE + step;
        if (i == CENTRE) {
            _slots[i]->move(to, [this] {
                setFrameRate(IDLE_FPS);
                layout(_currentIndex);
            });
        } else {
            _slots[i]->move(to);
        }
    }
}

// The result is rooms per unit of drag, not a distance: if the neighbour lies at x = 200 it is
// 0.005, and a pull of 50 counts as a quarter of a room.
double LobbySubMenuGpuView::roomSpacing() const {
    const int scale = _slots.empty() ? 1 : _slots.front()->artScale();
    return 1 / RoomIcon::place(1, scale).x;
}

void LobbySubMenuGpuView::dragBy(double dx) {
    const int n = static_cast<int>(_entries.size());
    if (n == 0 || _slots.empty()) return;
    if (!_dragging) {
        // A turn still running ends where it was going.
        _dragging = true;
        _dragOffset = 0;
        layout(_currentIndex);
        setFrameRate(TURN_FPS);
    }
    _lastDragMs = hostNow();
    _dragOffset += dx * roomSpacing();
    // A pull of a whole room hands the centre to the next room and goes on from there.
    while (_dragOffset >= 1) {
        // An offset of 0.9 plus 0.3 gives 1.2: the index drops by one and 0.2 remains. It is a
        // loop because one long drag step can cross several rooms.
        _dragOffset -= 1;
        _currentIndex = wrap(_currentIndex - 1, n);
        layout(_currentIndex);
    }
    while (_dragOffset <= -1) {
        _dragOffset += 1;
        _currentIndex = wrap(_currentIndex + 1, n);
        layout(_currentIndex);
    }
    // layout has just set whole positions if a room was crossed, so the remaining offset is
    // applied last.
    for (int i = 0; i < TOT_ROOMS; ++i)
        _slots[i]->setMenuPosition(i - CENTRE + _dragOffset);
}

// A fast swipe decides by its direction, even against the offset; otherwise half a room is needed.
// Released slowly at 0.6 the ring goes on to the next room with step 1, at 0.3 it slides back with
// step 0. The entry count cannot be zero past the first check, because dragBy starts no drag
// without entries.
void LobbySubMenuGpuView::dragEnd(double speed) {
    if (!_dragging) return;
    _dragging = false;
    int step = 0;
    if (std::abs(speed) >= SWIPE_SPEED)
        step = speed > 0 ? 1 : -1;
    else if (std::abs(_dragOffset) >= 0.5)
        step = _dragOffset > 0 ? 1 : -1;
    _dragOffset = 0;
    _currentIndex = wrap(_currentIndex - step, static_cast<int>(_entries.size()));
    turn(step);
}

void LobbySubMenuGpuView::wheelTurned(int delta) {
    if (delta == 0 || !visible()) return;
    moveRoom(delta > 0);
}

void LobbySubMenuGpuView::listenToPointer() {
    // Repeated calls to show must not attach the wheel twice. Without a stage nothing is attached,
    // and the next show tries again.
    if (_wheelListener) return;
    auto* s = stage();
    if (!s) return;
    // The wheel reaches the display list only: over the ring nothing of it is under the
    // pointer, so the stage itself is the target; a turn over the carousel's arrows counts too,
    // one over a popup or the HUD does not.
    _wheelListener = s->addEventListener(core::MouseWheelEvent::MOUSE_WHEEL, [this, s](platform::events::Event& e) {
        auto* wheel = dynamic_cast<core::MouseWheelEvent*>(&e);
        if (!wheel) return;
        bool over = e.target() == s;
        for (auto* at = dynamic_cast<platform::display::DisplayObject*>(e.target()); at && !over; at = at->parent())
            over = at == this;
        if (over) wheelTurned(wheel->delta);
    });
    // The stage is remembered weakly so the listener can be taken off the same stage later, even
    // if this view is no longer on it.
    _wheelSource = s->shared_from_this();
}

void LobbySubMenuGpuView::dropPointerListeners() {
    if (auto source = _wheelSource.lock(); source && _wheelListener) source->removeEventListener(_wheelListener);
    _wheelListener = 0;
    _wheelSource.reset();
}

void LobbySubMenuGpuView::setFrameRate(double fps) {
    if (auto* s = stage()) s->setFrameRate(fps);
}

void LobbySubMenuGpuView::hide() {
    LobbySubMenuView::hide();
    // The ring hangs in the viewport's GPU container rather than under this view, so its
    // visibility has to be switched separately.
    if (_ringContainer) _ringContainer->setVisible(false);
    dropPointerListeners();
}

void LobbySubMenuGpuView::show() {
    LobbySubMenuView::show();
    if (_ringContainer) _ringContainer->setVisible(true);
    listenToPointer();
    // Only the first show lays out the ring; later ones leave it at the room where it was.
    if (!_laidOut) {
        _laidOut = true;
        setRoom(0);
    }
}

void LobbySubMenuGpuView::cleanUp() {
    // The wheel and pan listeners capture this view, so they go first, and the pan ones before the
    // gesture is destroyed. Slots are cleaned before the entries they display. The null checks let
    // this run on a view that was not initialised, or a second time.
    dropPointerListeners();
    if (_pan) {
        for (auto id : _panListeners)
            _pan->removeEventListener(id);
    }
    _panListeners.clear();
    _pan.reset();
    for (auto& slot : _slots)
        slot->cleanUp();
    for (auto& entry : _entries)
        entry->cleanUp();
    _slots.clear();
    _entries.clear();
    if (_gpuContainer) {
        _gpuContainer->removeFromParent();
        _gpuContainer->cleanUp();
    }
    LobbySubMenuView::cleanUp();
}

}  // namespace bingo
