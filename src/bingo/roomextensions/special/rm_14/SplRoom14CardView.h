#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "core/events/GameEvent.h"
#include "core/ns/nsModelSetter.h"
#include "core/utils/Tweener.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Tween.h"
#include "rules/special/RocketRoomRules.h"

namespace bingo {

class SplRoom14CardModel;
class SplRoom14CellView;

// A card of the rocket room, 4 x 4 over 1-60. The first mark places a rocket on its cell; a
// mark in line with the rocket launches it, and it flies there marking every cell on its way;
// a mark out of line blows it up and a new rocket stands on the marked cell. Sixteen marked
// cells call bingo by themselves. Lit stars show the cells not yet marked, flags the marked
// ones; a card carrying a collection item shows it faintly behind the cells.
class SplRoom14CardView : public SplRoomCardView, protected core::nsModelSetter::Open {
public:
    static constexpr double POP_GROW = 0.2;
    static constexpr double POP_SETTLE = 0.1;
    static constexpr double TURN_TIME = 0.5;
    static constexpr double FLIGHT_TIME = 1;
    static constexpr double BLAST_SPAN = 0.75;
    static constexpr double MOVE_DELAY = 0.5;
    static constexpr double STAR_FADE = 0.5;
    static constexpr double WATERMARK_DELAY = 1;

    SplRoom14CardView();
    ~SplRoom14CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    // The room's card mediator calls it once it listens: what the card said during its set-up
    // (the saved rocket placed again, with its sound) goes out now, then the claims may.
    void mediatorListening();

    bool initialized() const { return _initialized; }
    int rocketReadyPos() const { return rocketReadyPos_; }
    bool isAnim() const { return isAnim_; }
    bool isBingo() const { return isBingo_; }
    bool busy() const { return _busy; }
    std::size_t marksWaiting() const { return _waiting.size(); }
    int lastPathType() const { return pathType_[0]; }
    const std::shared_ptr<platform::display::MovieClip>& rocket() const { return _rocket; }
    // A star's alpha (-1 without one) and whether a cell's flag shows.
    double starAlpha(int pos) const;
    bool flagShown(int pos) const;
    const platform::display::DisplayObjectPtr& watermark() const { return _watermark; }
    std::size_t explosionsShown() const;

    void cleanUp() override;

protected:
    void performAfterCellMark(int cellId) override;
    bool checkForAutoBingo() override;
    platform::Value setBingoAnimPayload(const platform::Value& payload) override;

private:
    void handleMark(int cellId);
    // Placing and moving a rocket take the input; marks that come meanwhile wait.
    void setBusy();
    void release();
    void placeRocket(int pos);
    void checkPossiblePaths(int target);
    void rocketRotation(const RocketRoomRules::Flight& flight);
    void blowUp(int target);
    void checkForBingo();
    void addShadowCard();
    void blastCell(int pos);
    void explodeAt(int pos);
    void fadeStar(int pos, const std::function<void()>& onDone);
    void setStar(int pos, double alpha);
    void showFlag(int pos, bool shown);
    void tell(const std::shared_ptr<core::GameEvent>& event);
    void send(const std::string& code, const platform::Value& params);
    void sound(const char* id);
    int collectionFrame() const;
    platform::display::Point cellOrigin(int pos) const;
    // Where the rocket and its explosions fly: over the cells, placed as they are.
    std::shared_ptr<platform::display::DisplayObjectContainer> flightLayer() const;
    std::shared_ptr<SplRoom14CellView> cell(int pos) const;
    platform::display::DisplayObjectPtr newArt(const char* key) const;
    platform::display::DisplayObjectPtr star(int pos) const;
    platform::display::DisplayObjectPtr flag(int pos) const;
    bool boosterCell(int pos) const;
    void keep(const std::shared_ptr<core::Tweener>& tween);
    void after(double seconds, std::function<void()> step);
    bool gone() const;

    int rocketReadyPos_ = RocketRoomRules::TYPE_NO_PATH;
    int firstValueID_ = -1;
    std::array<int, 2> firstValueIndices_{-1, -1};
    int secondValueID_ = -1;
    std::array<int, 2> secondValueIndices_{-1, -1};
    bool isAnim_ = false;
    bool isBingo_ = false;
    bool _initialized = false;
    bool _listening = false;
    bool _busy = false;
    std::deque<int> _waiting;
    std::array<int, 1> pathType_{RocketRoomRules::TYPE_NO_PATH};
    double _scale = 1;
    std::map<std::string, platform::Value> _loadedClasses;
    std::weak_ptr<SplRoom14CardModel> _cardModel;
    std::shared_ptr<platform::display::MovieClip> _rocket;
    std::shared_ptr<platform::display::MovieClip> _fireBlast;
    std::shared_ptr<platform::display::DisplayObjectContainer> _starArt, _flagArt;
    std::shared_ptr<core::FlashSprite> _starLayer, _itemLayer, _flagLayer, _flightLayer;
    platform::display::DisplayObjectPtr _watermark;
    std::vector<std::shared_ptr<core::GameEvent>> _pending;
    std::vector<std::shared_ptr<core::Tweener>> _tweens;
    std::vector<platform::tween::TweenPtr> _delays;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
