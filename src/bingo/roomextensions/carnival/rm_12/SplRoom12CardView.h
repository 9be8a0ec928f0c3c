#pragma once

#include <memory>
#include <vector>

#include "bingo/roomextensions/carnival/generic/CarnivalCardView.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The merry-go-round card: a strip of ten horses, two of them red, turns behind a window of five
// slots after every mark. After the winning mark a red horse stops in the red box and the card
// claims bingo; after any other mark no red horse stops there.
class SplRoom12CardView : public CarnivalCardView {
public:
    static constexpr int TOTAL_HORSES = 10;
    static constexpr int CONST_ROT = 5;
    // Seconds a turn may wait for the back end's answer about its mark, on top of the turn.
    static constexpr int ANSWER_WAIT_SECONDS = 3;

    SplRoom12CardView();

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    // The back end answered a save: a mark waiting for its outcome turns the carousel.
    void outcomesKnown();
    // The slot of the first red horse, from 0.
    int redSlot() const { return _findRedHorseIndx; }
    int boxSlot() const { return _redBoxPlacer; }
    bool turning() const { return _turning; }
    int lastSteps() const { return _steps; }
    // The strip the horses turn in.
    platform::display::DisplayObjectPtr strip() const { return _horseContainer; }
    // The steps that bring a red horse standing d slots right of the box (d = 0 to 4) into it.
    static int exactSteps(int boxSlot, int firstRedSlot);
    // `x` in `parent`'s space moved to the nearest whole device pixel. The strip turns in whole
    // pixels so that each horse keeps its sub-pixel placement and its drawings are drawn once.
    static double wholePixelOffset(double x, const platform::display::DisplayObject& parent);

    void cleanUp() override;

protected:
    void performAfterCellMark(int cellId) override;

private:
    std::shared_ptr<core::ScriptAnimator> makeHorse(bool red) const;
    void startTurn(int mark);
    void moveHorses(int steps);
    void turnEnded();
    void arrangeHorses();
    void horsesAnim(bool running);
    void disableCard(bool keepOff);
    void checkForBingo();

    std::vector<std::shared_ptr<core::ScriptAnimator>> _horses;
    std::vector<std::shared_ptr<core::ScriptAnimator>> _clones;
    std::vector<bool> _red;
    std::shared_ptr<core::FlashSprite> _horseContainer;
    std::shared_ptr<platform::display::Shape> _horseMask;
    platform::display::DisplayObjectPtr _redBox;
    platform::display::DisplayObjectPtr _cardDesign;
    platform::Value _redClass = platform::Value(nullptr), _whiteClass = platform::Value(nullptr);
    platform::Value _redScript = platform::Value(nullptr), _whiteScript = platform::Value(nullptr);
    int _redBoxPlacer = 0;
    int _redHorsePlacer = 0;
    int _findRedHorseIndx = 0;
    int _daubLength = -1;
    int _steps = 0;
    int _pendingMark = -1;
    bool _turning = false;
    double _scale = 1;
    std::weak_ptr<RoomModel> _room;
    std::weak_ptr<CardModel> _cardModel;
    platform::tween::TweenPtr _turn;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
