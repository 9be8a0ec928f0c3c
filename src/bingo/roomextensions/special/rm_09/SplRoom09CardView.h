#pragma once

#include <memory>

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardView.h"
#include "core/utils/Tweener.h"

namespace bingo {

// A card of the miner room: the miner starts on the cell "bhid_set2" names first and digs his way
// to the chest on the second; the chest opens when he reaches it. A set that is not two distinct
// cells of the card gives no miner game on that card (logged), and never a claim.
class SplRoom09CardView : public SplRoomPFCardView {
public:
    SplRoom09CardView();

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;

    void cleanUp() override;

protected:
    std::shared_ptr<SplRoomPFCharacter> characterClass() const override;
    void onWalkToFinalNode(std::function<void()> onDone) override;
    void setBoomPosition(platform::display::DisplayObject& animator) override;
    void playDigSound() override { playVoice("miner2daub"); }
    void playRemoteDigSound() override { playVoice("boominer2"); }

private:
    std::shared_ptr<core::Tweener> _chestTween;
};

}  // namespace bingo
