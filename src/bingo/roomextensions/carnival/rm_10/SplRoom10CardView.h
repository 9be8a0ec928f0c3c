#pragma once

#include <memory>
#include <vector>

#include "bingo/roomextensions/carnival/generic/CarnivalCardView.h"
#include "core/view/animator/ScriptAnimator.h"

namespace bingo {

class CarnivalRoomModel;

// The duck-hunt card: five ducks stand across the card, one a column. A mark shows what it hit
// once the back end has answered for it; a hidden target shoots the duck of its column, and the
// card claims bingo by itself once the room's number of ducks is shot.
class SplRoom10CardView : public CarnivalCardView {
public:
    static constexpr int DUCK_SLOTS = 5;
    // How long the end-of-daubs check waits at most for the back end's word on the last mark.
    static constexpr int ANSWER_WAIT_SECONDS = 3;

    SplRoom10CardView();

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    int counterValue() const { return _counterValue; }
    const std::vector<int>& daubCounts() const { return _daubCounts; }
    const std::vector<std::shared_ptr<core::ScriptAnimator>>& ducks() const { return _ducksContainer; }
    // The back end has answered for more marks: the marks waiting for it show what they hit.
    void outcomesKnown();
    // Marks still waiting for the back end's word.
    std::size_t pendingMarks() const { return _pending.size(); }

    void cleanUp() override;

protected:
    void performAfterCellMark(int cellId) override;
    bool checkForAutoBingo() override;

private:
    struct Pending {
        int mark;
        int cellId;
    };
    void writeCounter();
    // The cell's mark hit a target or not: its duck, its mark and sound, then the claim check.
    void markHit(int cellId, bool target);

    int _duckCount = DUCK_SLOTS;
    int _ducksToBeShot = 0;
    int _counterValue = 0;
    std::vector<int> _daubCounts;
    std::vector<std::shared_ptr<core::ScriptAnimator>> _ducksContainer;
    platform::Value _assetClassDuck = platform::Value(nullptr);
    platform::Value _duckScript = platform::Value(nullptr);
    std::weak_ptr<CardModel> _cardModel;
    std::weak_ptr<CarnivalRoomModel> _carnivalRoom;
    std::vector<Pending> _pending;
};

}  // namespace bingo
