#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/core/view/BingoView.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/room/ICardView.h"
#include "bingo/view/room/card/CellView.h"
#include "bingo/view/room/card/bingowinanims/BingoWinAnimBase.h"
#include "core/ns/nsViewSetter.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/view/animator/ScriptAnimator.h"

namespace bingo {

// One bingo card of the player on the game screen: its art, title, grid of cells and bingo
// button. Turns cell taps and the button into card events for its mediator, hosts the win and
// freeze overlays and the boosters that land on the whole card, and makes the automatic bingo
// call of rooms whose cards call by themselves.
class CardView : public BingoView, public ICardView, protected core::nsViewSetter::Open {
public:
    static constexpr const char* POST_BINGO_ACTION = "CardView.postBingoAction";
    CardView();
    ~CardView() override;

    void setRoomCollection(const std::shared_ptr<RoomCollection>& collection) override { _roomCollection = collection; }
    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    virtual void postAlign() {}

    void resetTitle(core::nsViewSetter);
    void freezeCardForEnd(core::nsViewSetter, bool skipAnim = false);
    void freezeCardForBadBingo(core::nsViewSetter);
    void playBingoAnim(core::nsViewSetter, int place, bool skipAnim = false);
    void postBingoAction(core::nsViewSetter, int place);
    // The bingo call got no usable answer: the button comes back and an automatic card may call
    // again.
    void bingoCallUnanswered(core::nsViewSetter);

    const std::vector<std::string>& title() const { return _title; }
    int getDaubState(int number) const;
    std::shared_ptr<CellView> getCellByValue(int number) const;
    std::shared_ptr<CellView> getCellByPos(int cellId) const;
    std::optional<std::array<int, 2>> getIndices(int cellId) const;
    std::shared_ptr<CellView> getCellByIndex(int column, int row) const;
    const std::vector<std::vector<std::shared_ptr<CellView>>>& cells(core::nsViewSetter) const { return _cells; }

    void setBingoBtnEnable(core::nsViewSetter, bool enabled);
    // Looks again at whether the card's marks make a bingo: until they do, a usable bingo button
    // shows its idle (grey) look; it stays usable, as a call without a pattern is a bad bingo.
    void updateBingoReady(core::nsViewSetter, const CardModel& model);
    bool bingoReady() const { return _bingoReady; }
    bool isInWildMode() const;
    void cleanPastPowerup(core::nsViewSetter);
    virtual void placePowerup(core::nsViewSetter, int type, const platform::Value& data = platform::Value(nullptr));

    int id() const { return _id; }
    int itemId() const { return _itemId; }
    bool active() const { return _active; }
    void playXPAnim(int column, int row, int xp);
    // usedWild: the daub was sent as the wild's mark, which uses an armed wild up.
    virtual void daub(int column, int row, int state, bool usedWild = false);
    void setCellEnable(int column, int row, bool enabled);
    void unDaub(int column, int row);
    bool bingoMade() { return checkForAutoBingo() || _checkCarnivalBingo; }
    const platform::display::DisplayObjectPtr& backGround() const { return _background; }
    const std::shared_ptr<BingoWinAnimBase>& winAnim() const { return _winAnim; }
    const std::shared_ptr<core::ScriptAnimator>& titleAnim() const { return _titleAnim; }

    void cleanUp() override;

    bool isBingoForNewUser = false;
    bool _checkCarnivalBingo = false;

protected:
    struct PowerupData {
        int type = 0;
        platform::display::DisplayObjectPtr display;
    };

    virtual void cellMarkListener(CellView& cell);
    virtual void performAfterCellMark(int cellId);
    virtual std::vector<double> getLayoutPos() const { return _cellPositions; }
    void setTitle(const std::vector<std::string>& values, bool pre);
    virtual void addWinAnim(int type, const std::shared_ptr<VOBingoWinAnim>& vo);
    virtual platform::Value setBingoAnimPayload(const platform::Value& payload) { return payload; }
    void cleanWinAnim();
    virtual void callAutoBingo();
    void bingoClickListener();
    void placeFreecellsForDraw5(const std::shared_ptr<CellView>& cell, const platform::Callback& callback);
    void cellClickListener(CellView& cell);
    virtual bool checkForAutoBingo() { return false; }
    // The card's automatic call was refused (or went unanswered) and the card may play on.
    virtual void autoBingoCallReopened(bool /*refused*/) { doAutoBingoCheck(); }
    void playVoice(const std::string& name);
    void later(double seconds, std::function<void()> fn);

    int _id = 0;
    int _itemId = 0;
    platform::display::DisplayObjectPtr _background;
    std::shared_ptr<core::FlashSprite> _cellsContainer;
    std::vector<int> _dimensions;
    std::vector<std::vector<std::shared_ptr<CellView>>> _cells;
    std::vector<double> _cellPositions;
    std::shared_ptr<PowerupData> _powerupData;
    std::shared_ptr<core::ScriptAnimator> _titleAnim;
    std::vector<std::string> _title;
    std::shared_ptr<BingoWinAnimBase> _winAnim;
    bool _autoBingo = false;
    bool _autoBingoCallMade = false;
    std::map<std::string, std::string> _classMap;
    std::vector<double> _positions;
    bool _flyingXPEnabled = true;
    std::vector<int> _markListenersLog;
    bool _dynamicTitlePresent = true;
    platform::Value _bingoScript = platform::Value(nullptr);
    platform::Value _bingoAssetClass = platform::Value(nullptr);
    bool _active = true;
    std::shared_ptr<RoomCollection> _roomCollection;

private:
    void doAutoBingoCheck();
    void ringWinningLine();
    // The cells of the first of the room's patterns the card has complete; empty without one.
    std::vector<int> completeLine(const CardModel& model) const;
    bool patternMarked(const CardModel& model) const;
    void showBingoBtnState();
    void drawFive(const platform::Value& texts);
    void endDrawFive(int placed);

    platform::events::ListenerId _bingoBtnListener = 0;
    bool _bingoBtnEnabled = true;
    bool _bingoReady = false;
    std::weak_ptr<RoomModel> _room;
    // The line the card's bingo is on, lit gold when the bingo is good.
    std::vector<int> _winningLine;
    // Click and mark listeners of each cell, column by column.
    std::vector<std::array<platform::events::ListenerId, 2>> _cellListeners;
    // Cleared when the card goes, so that delayed steps started by it never touch it afterwards.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
