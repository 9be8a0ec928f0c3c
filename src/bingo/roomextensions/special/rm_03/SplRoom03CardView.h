#pragma once

#include <memory>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03CellView.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

// A card of the gem room: a daubed gem blasts its row, which is daubed when the blast ends; a
// blackout calls bingo by itself.
class SplRoom03CardView : public SplRoomCardView {
public:
    // Dispatched on the card view for each cell's first mark after set-up; data: the cell id.
    static constexpr const char* CELL_DAUB = "SplRoom03CardView.cellDaub";

    SplRoom03CardView();
    ~SplRoom03CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    std::shared_ptr<SplRoom03CellView> gemCell(int cellId) const;
    std::size_t blastsRunning() const { return _blasts.size(); }
    // Display frames a second, which time a blast's end.
    static constexpr double FRAME_RATE = 24;

    void cleanUp() override;

protected:
    void performAfterCellMark(int cellId) override;
    bool checkForAutoBingo() override;
    void playBlastAnim(int rowIndex);

private:
    void blastEnded(const std::shared_ptr<core::ScriptAnimator>& animator, int rowIndex);

    platform::Value _blastClass = platform::Value(nullptr);
    platform::Value _blastScript = platform::Value(nullptr);
    std::vector<std::shared_ptr<core::ScriptAnimator>> _blasts;
    std::vector<platform::tween::TweenPtr> _delays;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
