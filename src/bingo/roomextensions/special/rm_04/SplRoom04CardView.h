#pragma once

#include <array>
#include <memory>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Tween.h"
#include "rules/special/CrackRoomRules.h"

namespace bingo {

// A card of the cracking-blocks room: beside its four columns stands a column of five blocks, one
// a card row, with the card's ball in the top one. A row's first mark cracks its block, the
// second breaks it; the ball falls through broken blocks to the first intact one and leaves the
// column below the last. Five broken blocks call bingo by themselves; the win shows the ball in
// the card's colour.
class SplRoom04CardView : public SplRoomCardView {
public:
    static constexpr const char* SOUND_CRACK = "53";
    // Seconds the ball takes a block.
    static constexpr double DROP_SECONDS = 0.4;

    SplRoom04CardView();
    ~SplRoom04CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;

    bool initialized() const { return _initialized; }
    const CrackRoomRules::Counts& crackCounts() const { return _crackCounts; }
    int ballPos() const { return _ballPos; }
    const std::shared_ptr<platform::display::MovieClip>& ball() const { return _ball; }
    bool ballMoving() const { return _ballTween && _ballTween->active(); }
    std::shared_ptr<platform::display::MovieClip> blockBack(int row) const;
    std::shared_ptr<platform::display::MovieClip> blockFront(int row) const;
    // The ball's y inside its layer when it rests in that row (5: just below the column).
    double ballY(int row) const;

    void cleanUp() override;

protected:
    void performAfterCellMark(int cellId) override;
    bool checkForAutoBingo() override;
    platform::Value setBingoAnimPayload(const platform::Value& payload) override;
    void checkBallToDrop(bool skipAnim);

private:
    std::shared_ptr<platform::display::MovieClip> newClip(const char* key, int frame) const;
    void showBlock(int row, int frame, bool visible = true);
    void moveBall(double y, double seconds, const char* ease, bool fade, std::function<void()> done);

    std::shared_ptr<platform::display::MovieClip> _ball;
    std::shared_ptr<platform::display::DisplayObjectContainer> _blocksBottomLayer, _ballLayer, _blocksTopLayer;
    std::array<std::shared_ptr<platform::display::MovieClip>, CrackRoomRules::ROWS> _blocksBottomMc, _blocksTopMc;
    CrackRoomRules::Counts _crackCounts{};
    int _ballPos = 0;
    std::vector<double> _blocksPos;
    bool _initialized = false;
    platform::tween::TweenPtr _ballTween;
    std::weak_ptr<RoomModel> _room;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
