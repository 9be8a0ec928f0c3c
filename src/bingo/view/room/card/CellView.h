#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/core/view/BingoView.h"
#include "bingo/models/room/card/CellModel.h"
#include "core/ns/nsViewSetter.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/view/FlashSprite.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/value/Callback.h"

namespace bingo {

// One cell of a card: the number, the dauber, the boosters that land on it with their place and
// collect animations, and the experience text of a daub. Reports its mark to the card and a
// free-cell mark to the card's mediator.
class CellView : public BingoView {
public:
    static constexpr int DAUB_TYPE_UNDAUBD = 0;
    static constexpr int DAUB_TYPE_UN_CALLED = 1;
    static constexpr int DAUB_TYPE_CALLED = 2;
    static constexpr const char* CELL_MARKED = "CellView.cellMarked";
    static constexpr const char* FREECELL_DAUB = "CellView.freecelDaub";

    using LoadedClasses = std::map<std::string, platform::Value>;

    CellView();

    virtual void init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
                      const std::shared_ptr<CellModel>& cellModel);
    int daubState() const { return _daubState; }
    virtual void daub(int state);
    void setText(int number);
    void dispatchMarkEvent();
    void playXPAnim(int xp, bool plain);
    void playCollectAnim(int boosterId);
    void playPowDaubSound(int boosterId);
    void playPlaceAnim(int boosterId, const platform::Callback& callback = {});
    void placePowerup(int boosterId);
    bool hasLuckyNum() const;
    void cleanPowerupTransitionAnim();
    // Lights the cell gold as part of the card's winning line.
    void lightWinning(core::nsViewSetter);
    bool litWinning() const { return static_cast<bool>(_winningLight); }

    int value() const { return _value; }
    int id() const { return _id; }
    int cardId() const { return _cardId; }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& textToDisplay() const { return _textDisplay; }
    // The booster waiting on the cell to be collected, 0 when none.
    int waitingBooster() const { return _tempPowId; }
    const platform::display::DisplayObjectPtr& powDisplay() const { return _powDisplay; }
    const platform::display::DisplayObjectPtr& dauber() const { return _dauber; }

protected:
    virtual unsigned getLayoutPosKey() const;
    void addTouchArea();
    virtual void playDaubSound();
    virtual void setTextState();
    // A new display object of the room's art under key, else of the class pool's.
    platform::display::DisplayObjectPtr makeArt(const std::string& key) const;
    // A new instance of the art under key with the booster's icon in its "mc".
    std::shared_ptr<platform::display::DisplayObjectContainer> powerupArt(const std::string& key, int iconId,
                                                                          double iconScale) const;
    double pos(std::size_t index) const;

    int _id = 0;
    int _cardId = 0;
    int _value = 0;
    std::shared_ptr<platform::display::DisplayObjectContainer> _textDisplay;
    std::shared_ptr<core::FlashSprite> _bottomLayer, _middleUpLayer, _middleLayer, _topLayer;
    platform::display::DisplayObjectPtr _powDisplay;
    platform::display::DisplayObjectPtr _dauber;
    int _daubState = DAUB_TYPE_UNDAUBD;
    std::shared_ptr<core::AssetsClassPool> _classPool;
    LoadedClasses _loadedClasses;
    std::vector<double> _positions;
    int _tempPowId = 0;
    std::shared_ptr<platform::display::Shape> _winningLight;
};

}  // namespace bingo
