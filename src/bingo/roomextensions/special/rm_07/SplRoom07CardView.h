#pragma once

#include <memory>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CellView.h"
#include "core/utils/Tweener.h"
#include "platform/tween/Tween.h"

namespace bingo {

// A card of the bomb room: a plain cell the player daubs while no detonator counts becomes the
// detonator; the collection item the card carries shows as a large shadow behind the cells; a
// blackout calls bingo by itself.
class SplRoom07CardView : public SplRoomCardView {
public:
    // The picture frame of the collection item for each slot of the collection board.
    static const std::vector<int>& itemFrames();

    SplRoom07CardView();
    ~SplRoom07CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void daub(int column, int row, int state, bool usedWild = false) override;

    void clearActiveDetonator() { _activeDetonator = -1; }
    // A card joined again whose saved detonator still counts: it is the one counting.
    void resumeDetonator(int cellId) { _activeDetonator = cellId; }
    int activeDetonator() const { return _activeDetonator; }
    int itemFrame() const { return _itemFrame; }
    std::shared_ptr<SplRoom07CellView> bombCell(int cellId) const;
    const platform::display::DisplayObjectPtr& shadow() const { return _shadow; }

    void cleanUp() override;

protected:
    bool checkForAutoBingo() override;
    platform::Value setBingoAnimPayload(const platform::Value& payload) override;
    void addShadowCard();

private:
    void shadowEndPose();

    platform::Value _iconClass = platform::Value(nullptr);
    int _itemFrame = 0;
    int _activeDetonator = -1;
    platform::display::DisplayObjectPtr _shadow;
    std::vector<platform::tween::TweenPtr> _delays;
    std::shared_ptr<core::Tweener> _shadowTween;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
