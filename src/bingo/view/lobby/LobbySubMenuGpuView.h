#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/view/lobby/LobbySubMenuView.h"
#include "core/view/gpu/GpuPanGesture.h"
#include "core/view/gpu/GpuSprite.h"

namespace bingo {

class RoomIcon;
class RoomIconData;

// A tab's room carousel on the GPU layer: a ring of seven slots along which the tab's rooms turn
// one step at a time; a tap on the unlocked centre room chooses it. Besides the arrows, a
// sideways drag on the rooms pulls the ring along (a swipe carries it one room further) and the
// mouse wheel over the ring turns it.
class LobbySubMenuGpuView : public LobbySubMenuView {
public:
    static constexpr int TOT_ROOMS = 7;
    static constexpr int CENTRE = TOT_ROOMS / 2;
    static constexpr double TURN_FPS = 50;
    static constexpr double IDLE_FPS = 24;
    // Ring-local units per millisecond at the release that make a drag a swipe, and how recent
    // the last movement must be for that speed to count.
    static constexpr double SWIPE_SPEED = 0.5;
    static constexpr double SWIPE_WINDOW_MS = 100;

    struct EntryInfo {
        std::string sfsId;
        std::string settingsId;
        bool unlocked = false;
        int unlockLevel = 0;
    };
    // The entry the ring starts on: the remembered room (its last copy), else the unlocked room
    // with the highest positive unlock level, else the first; a newly unlocked room wins over both.
    static std::size_t startEntry(const std::vector<EntryInfo>& entries, const std::optional<std::string>& remembered,
                                  const std::optional<std::string>& newUnlockedRoom);
    // Always between 0 and n - 1.
    static int wrap(int index, int n);

    using LobbySubMenuView::LobbySubMenuView;
    ~LobbySubMenuGpuView() override { dropPointerListeners(); }

    void init(const LobbyBuildArgs& args) override;
    void moveRoom(bool left) override;
    void hide() override;
    void show() override;
    void cleanUp() override;

    const std::vector<std::shared_ptr<RoomIconData>>& entries() const { return _entries; }
    const std::vector<std::shared_ptr<RoomIcon>>& slots() const { return _slots; }
    int currentIndex() const { return _currentIndex; }
    bool laidOut() const { return _laidOut; }
    const std::shared_ptr<core::GpuSprite>& ringContainer() const { return _ringContainer; }
    // What a tap on a slot does.
    void slotTapped(const RoomIcon* slot);
    // A drag's sideways step in ring-local units: one room per neighbour spacing, to the right
    // bringing the room on the left towards the centre.
    void dragBy(double dx);
    // The release: a swipe (speed in ring-local units per ms, 0 when the pointer had stopped)
    // turns one room its way, else the ring settles on the room nearest the centre.
    void dragEnd(double speed);
    bool dragging() const { return _dragging; }
    // The drag's pull in positions (-1 .. 1) beyond the current index.
    double dragOffset() const { return _dragOffset; }
    // Above 0 (away from the player) the room on the left comes, below 0 the one on the right.
    void wheelTurned(int delta);
    // Room positions per ring-local unit.
    double roomSpacing() const;

private:
    void lockedRoomTapped(int unlockLevel);
    void setRoom(int target);
    void layout(int index);
    // Moves every slot from where it stands to its place `step` positions on, in one turn, then
    // lays the ring out at the current index.
    void turn(int step);
    void setFrameRate(double fps);
    void listenToPointer();
    void dropPointerListeners();

    std::vector<std::shared_ptr<RoomIconData>> _entries;
    std::vector<std::shared_ptr<RoomIcon>> _slots;
    int _currentIndex = 0;
    std::shared_ptr<core::GpuSprite> _gpuContainer;
    std::shared_ptr<core::GpuSprite> _ringContainer;
    bool _laidOut = false;
    std::unique_ptr<core::GpuPanGesture> _pan;
    bool _dragging = false;
    double _dragOffset = 0;
    std::int64_t _lastDragMs = 0;
    std::weak_ptr<platform::events::EventDispatcher> _wheelSource;
    platform::events::ListenerId _wheelListener = 0;
    std::vector<platform::events::ListenerId> _panListeners;
};

}  // namespace bingo
