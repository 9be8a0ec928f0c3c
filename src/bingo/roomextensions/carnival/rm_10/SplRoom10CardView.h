#pragma once

#include <memory>
#include <vector>

#include "bingo/roomextensions/carnival/generic/CarnivalCardView.h"
#include "core/view/animator/ScriptAnimator.h"

namespace bingo {

// The duck-hunt card: five ducks stand across the card, one a column. Marking a hidden target
// shoots the duck of its column; the card claims bingo by itself once the room's number of
// ducks is shot.
class SplRoom10CardView : public CarnivalCardView {
public:
    static constexpr int DUCK_SLOTS = 5;

    SplRoom10CardView();

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    int counterValue() const { return _counterValue; }
    const std::vector<int>& daubCounts() const { return _daubCounts; }
    const std::vector<std::shared_ptr<core::ScriptAnimator>>& ducks() const { return _ducksContainer; }

    void cleanUp() override;

protected:
    void performAfterCellMark(int cellId) override;
    bool checkForAutoBingo() override;

private:
    void writeCounter();

    int _duckCount = DUCK_SLOTS;
    int _ducksToBeShot = 0;
    int _counterValue = 0;
    std::vector<int> _daubCounts;
    std::vector<std::shared_ptr<core::ScriptAnimator>> _ducksContainer;
    platform::Value _assetClassDuck = platform::Value(nullptr);
    platform::Value _duckScript = platform::Value(nullptr);
    std::weak_ptr<CardModel> _cardModel;
};

}  // namespace bingo
