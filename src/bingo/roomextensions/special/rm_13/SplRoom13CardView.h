#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "core/view/animator/ScriptAnimator.h"
#include "rules/special/IceCreamRules.h"

namespace bingo {

// A card of the ice-cream room: five cups under the grid, one per column, each holding three or
// four scoops. Every marked cell adds a scoop to its column's cup, which plays its fill script
// up to the label of the scoops it now holds; a counter shows the full cups of the room's
// target, and once the target is reached the card claims bingo by itself. A card whose cups or
// whose room's target do not hold makes no automatic claim, and says so.
class SplRoom13CardView : public SplRoomCardView {
public:
    static constexpr const char* SOUND_FILL = "78";
    // The fill sound plays this many frames before a script's end.
    static constexpr int SOUND_FRAMES_BEFORE_END = 19;
    static constexpr std::array<const char*, 5> FRAME_TO_STOP = {"Empty", "First", "Second", "Third", "Fourth"};

    SplRoom13CardView();
    ~SplRoom13CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;

    bool initialized() const { return _initialized; }
    const IceCreamRules::Counts& daubCount() const { return _daubCount; }
    const std::optional<IceCreamRules::Sizes>& dataSet() const { return _dataSet; }
    std::optional<int> cupsToBeFilled() const { return _cupsToBeFilled; }
    bool filling(int cup) const { return _progressionState[static_cast<std::size_t>(cup)]; }
    const std::shared_ptr<core::ScriptAnimator>& cup(int i) const { return _iceCreamCup[static_cast<std::size_t>(i)]; }
    const platform::display::DisplayObjectPtr& cardDesign() const { return _cardDesign; }
    std::string counterText() const;

    void cleanUp() override;

protected:
    void performAfterCellMark(int cellId) override;
    bool checkForAutoBingo() override;

private:
    void setCounterCount();
    void performIceCreamAnim(int cup);
    void playAnim(int cup);
    void performAnim(int cup, const std::function<void()>& onDone);
    void stopFill(int cup);
    int fullCups() const;
    const char* labelFor(int cup) const;

    std::array<std::shared_ptr<core::ScriptAnimator>, IceCreamRules::CUPS> _iceCreamCup;
    std::array<platform::events::ListenerId, IceCreamRules::CUPS> _fillListeners{};
    std::optional<IceCreamRules::Sizes> _dataSet;
    IceCreamRules::Counts _daubCount{};
    std::array<bool, IceCreamRules::CUPS> _progressionState{};
    std::optional<int> _cupsToBeFilled;
    bool _initialized = false;
    platform::display::DisplayObjectPtr _cardDesign;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
