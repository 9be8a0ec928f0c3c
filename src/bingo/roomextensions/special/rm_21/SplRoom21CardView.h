#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/generic/SplRoomMarkQueue.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Tween.h"
#include "rules/special/NutRoomRules.h"

namespace bingo {

// A card of the nut-cracking room, 5 x 4 over 1-75, with a nut of one of five kinds below each
// column. Every mark in a column sends a star from the cell to its nut and cracks it a stage;
// the fourth stage collects the nut, once: the squirrel runs to it and takes it. Marks are played
// one at a time. Collecting the room's "req_nut" nuts calls bingo by itself; the win shows the
// kind of the first nut collected. A card joined again is played through its marks by the same
// rules, without animation, and stops where live play would.
class SplRoom21CardView : public SplRoomCardView {
public:
    static constexpr double STAR_TIME = 1;
    static constexpr double SQUIRREL_TIME = 0.25;

    SplRoom21CardView();
    ~SplRoom21CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void cleanUp() override;

    // Whether the card's hidden sets gave it nuts; a card without plays as a plain card.
    bool hasNuts() const { return _special; }
    int stage(int column) const;
    bool nutShown(int column) const;
    // The frame label the column's nut shows; empty without the nut.
    std::string nutLabel(int column) const;
    int collected() const { return _shownCollected; }
    const std::vector<int>& kinds() const { return _play.kinds; }
    int target() const { return _target; }
    std::string counterText() const;
    double squirrelX() const;
    bool squirrelShown() const;
    bool starFlying() const { return _star != nullptr; }
    bool busy() const { return _daubFlow && _daubFlow->busy(); }
    std::size_t marksWaiting() const { return _daubFlow ? _daubFlow->waiting() : 0; }

protected:
    void performAfterCellMark(int cellId) override;
    platform::Value setBingoAnimPayload(const platform::Value& payload) override;

private:
    void pushDaubFlow(int cellId, const SplRoomMarkQueue::Done& done);
    void landed(const NutRoomRules::Step& step, const SplRoomMarkQueue::Done& done);
    void stepEnded(const SplRoomMarkQueue::Done& done);
    void checkForBingo();
    void updateCounter();
    void replay(const std::vector<int>& marks);
    void showStage(int column);
    double nutX(int column) const;
    platform::display::DisplayObjectPtr newArt(const std::string& key) const;
    bool inActiveGame() const;
    bool stopped() const;
    void keep(const platform::tween::TweenPtr& tween);

    std::map<std::string, platform::Value> _loadedClasses;
    std::weak_ptr<RoomModel> _room;
    double _scale = 1;
    bool _special = false;
    std::vector<int> _kinds;
    NutRoomRules::Play _play;
    int _shownCollected = 0;
    int _target = -1;
    std::vector<std::shared_ptr<platform::display::MovieClip>> _nuts;
    platform::display::DisplayObjectPtr _squirrel, _star, _label;
    std::unique_ptr<SplRoomMarkQueue> _daubFlow;
    std::vector<platform::tween::TweenPtr> _tweens;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
