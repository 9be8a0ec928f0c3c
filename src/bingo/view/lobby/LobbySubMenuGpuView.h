#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/view/lobby/LobbySubMenuView.h"
#include "core/view/gpu/GpuSprite.h"

namespace bingo {

class RoomIcon;
class RoomIconData;

// A tab's room carousel on the GPU layer: a ring of seven slots along which the tab's rooms turn
// one step at a time; a tap on the unlocked centre room chooses it.
class LobbySubMenuGpuView : public LobbySubMenuView {
public:
    static constexpr int TOT_ROOMS = 7;
    static constexpr int CENTRE = TOT_ROOMS / 2;
    static constexpr double TURN_FPS = 50;
    static constexpr double IDLE_FPS = 24;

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

private:
    void setRoom(int target);
    void layout(int index);
    void setFrameRate(double fps);

    std::vector<std::shared_ptr<RoomIconData>> _entries;
    std::vector<std::shared_ptr<RoomIcon>> _slots;
    int _currentIndex = 0;
    std::shared_ptr<core::GpuSprite> _gpuContainer;
    std::shared_ptr<core::GpuSprite> _ringContainer;
    bool _laidOut = false;
};

}  // namespace bingo
