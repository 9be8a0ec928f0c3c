#pragma once

#include <memory>
#include <vector>

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardView.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11CellView.h"
#include "core/utils/Tweener.h"

namespace bingo {

// A card of the gift-walker room: the walker starts on the cell coded 1 in "bhid_set1", the chest
// stands on the cell coded 2 (never walked on) and gifts lie on the cells coded 3 and above.
// After every dig the walker fetches each gift open cells lead to, the nearest first; the last
// gift fetched makes the card claim bingo with one route from the start through every gift. A
// set without a start or an end gives no walker game on the card (logged), and never a claim.
class SplRoom11CardView : public SplRoomPFCardView {
public:
    static constexpr int MAX_CODE = 12;

    SplRoom11CardView();

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    std::vector<int> routeForBingo() override;

    const std::vector<int>& giftToBeCollected() const { return _giftToBeCollected; }
    const std::vector<int>& giftsCollected() const { return _giftsCollected; }
    std::string chestCount() const;

    void cleanUp() override;

protected:
    std::shared_ptr<SplRoomPFCharacter> characterClass() const override;
    void initStartEnd() override;
    void postDaub() override;
    void checkToCollectGift();
    void claimGift(std::size_t index, const Path& path, std::function<void()> callback);
    void moveGiftToChest(int position);
    void updateCollItemsCount();
    void playDigSound() override { playVoice("ice3"); }
    void playRemoteDigSound() override { playVoice("snowblast"); }

private:
    void fetched(std::size_t index);

    std::vector<int> _giftToBeCollected;
    std::vector<int> _giftsCollected;
    std::vector<std::shared_ptr<core::Tweener>> _flights;
};

}  // namespace bingo
