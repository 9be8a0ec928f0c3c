#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCellView.h"
#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCharacter.h"
#include "platform/tween/Tween.h"
#include "rules/special/SplRoomGenAStar.h"

namespace bingo {

class SplRoomPFCardModel;

// The card of the walker rooms. Every cell starts closed; each mark opens its cell and the walker
// takes the marks one at a time, in order: it digs its way to a cell open cells lead to, or
// blasts it from where it stands. Once open cells join it to the end it walks there and the card
// claims bingo by itself with the route from the start.
class SplRoomPFCardView : public SplRoomCardView {
public:
    using Point = SplRoomGenAStar::GridPoint;
    using Path = SplRoomGenAStar::Path;
    static constexpr int OPEN = 1;
    static constexpr int CLOSED = 100;

    ~SplRoomPFCardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void daub(int column, int row, int state, bool usedWild = false) override;
    void placePowerup(core::nsViewSetter key, int type,
                      const platform::Value& data = platform::Value(nullptr)) override;

    const std::shared_ptr<SplRoomPFCharacter>& character() const { return _character; }
    bool characterIsBusy() const { return _characterIsBusy; }
    bool initialized() const { return _initialized; }
    std::size_t queued() const { return _daubsQueue.size(); }
    Point startPoint() const { return _startPoint; }
    Point endPoint() const { return _endPoint; }
    bool isOpen(int column, int row) const;
    std::shared_ptr<SplRoomPFCellView> pfCell(int column, int row) const;
    const platform::display::DisplayObjectPtr& chest() const { return _chestMc; }
    // The route the claim would carry now: start to end over the open cells, as cell ids.
    virtual std::vector<int> routeForBingo();

    void cleanUp() override;

protected:
    virtual std::shared_ptr<SplRoomPFCharacter> characterClass() const;
    virtual void initStartEnd();
    void daubCellBeforeInit(int column, int row);
    // A card whose hidden set gives no walker game: logged, the walker hidden and never free.
    void refuseWalkerGame(const CardModel& cardModel, const std::string& why);
    // The art's chest moved onto the end cell, offset by (dx, dy) in the cell.
    void placeChest(double dx, double dy);
    // The free cells of boosters placed before the round open their cells.
    void openBoosterCells(const CardModel& cardModel);
    void performAfterCellMark(int cellId) override;
    void checkDaubQueue();
    void processDaub(int column, int row);
    std::optional<Path> getPathForDaub(int column, int row);
    virtual void postDaub();
    void moveToFinalNode();
    virtual void onWalkToFinalNode(std::function<void()> onDone);
    void releaseCharacterFlag();
    bool hasPatchToEnd();
    void callAutoBingo() override;
    virtual void setBoomPosition(platform::display::DisplayObject& animator);
    virtual void playDigSound() {}
    virtual void playRemoteDigSound() {}
    void setCharacterPos(int column, int row);
    virtual void postCharacterPosUpdate() {}
    void setWeight(Point cell, int weight);
    // Plays the room's "crack" or "boom" effect over a cell, on top of the card.
    void playCellEffect(const std::string& classKey, const std::string& scriptName, int column, int row, bool boom);
    void later(double seconds, std::function<void()> fn);
    std::function<void()> guarded(std::function<void()> fn) const;
    // A walker step whose error is logged and frees the walker for the next mark.
    std::function<void()> step(std::function<void()> fn);
    // A dig or blast effect whose error ends only the effect.
    std::function<void()> effect(const std::string& classKey, const std::string& scriptName, int column, int row,
                                 bool boom);
    double layoutScale() const;

    std::shared_ptr<SplRoomPFCharacter> _character;
    platform::display::DisplayObjectPtr _chestMc;
    std::unique_ptr<SplRoomGenAStar> _aStar;
    platform::Value _roomConfig = platform::Value(nullptr);
    std::shared_ptr<RoomModel> _roomModel;
    std::weak_ptr<SplRoomPFCardModel> _pfModel;
    Point _startPoint;
    Point _endPoint;
    bool _initialized = false;
    std::deque<Point> _daubsQueue;
    bool _characterIsBusy = false;
    bool _bingoClaimed = false;
    std::vector<platform::tween::TweenPtr> _pending;
    std::shared_ptr<bool> _cardAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
