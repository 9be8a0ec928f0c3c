#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/utils/Tweener.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/Tween.h"

namespace bingo {

class RoomCollection;

// The ice-cream room's collection: a row of cones. The scoops won in rounds stack on the current
// cone; a cone whose scoops reach its size gets its topping, the next cone slides in and its
// sub-reward is offered. The back end finishes the cone ("Collections.compCone") from its own
// records and pays the sub-reward; the popup shows what it answers. A cone whose call fails
// stays unfinished and is finished again at the next opening. Once every cone of the level is
// finished the level is claimed as every collection's is.
class SplRoom13Collection : public PopupCollection {
public:
    static constexpr int MAX_SHOWN_CONES = 4;
    static constexpr int FLAVOURS = 8;
    static constexpr double DROP_HEIGHT = 100;
    static constexpr double SCOOP_DROP = 0.5;
    static constexpr double TOPPING_DELAY = 0.75;
    static constexpr double SLIDE_TIME = 2;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    int finishedCones() const { return tempUserCount; }
    int conesFinishedHere() const { return tmpScoops; }
    int scoopsWaiting() const { return newItems; }
    bool waitingForSubReward() const { return _subRewardOpen; }
    bool coneCallOut() const { return _callOut; }
    const std::vector<int>& coneSizes() const { return ScoopSets; }
    // Scoop and topping clips now drawn, and the cone clips.
    std::size_t scoopsShown() const;
    std::size_t conesShown() const;
    double containerX() const;
    std::string countText() const;

private:
    void calculateNoOfCones();
    void placeCone();
    void addingNewCones();
    void cherryAnim(double delaySeconds, bool animated, double x, double y);
    void transition();
    void rewardPopup();
    void subRewardConfirmed(int size);
    void coneFinished(int size);
    void pulseCount();
    void enableClaim(bool enabled);
    std::shared_ptr<platform::display::MovieClip> newClip(const char* key) const;
    std::shared_ptr<platform::display::MovieClip> addCone(int size, double x, bool below);
    std::shared_ptr<platform::display::MovieClip> addScoop(int frame, double x, double y);
    void later(double seconds, std::function<void()> step);
    void keep(const std::shared_ptr<core::Tweener>& tween);
    std::shared_ptr<RoomCollection> roomCollection() const;
    int sizeOf(int cone) const;

    std::vector<int> ScoopSets;
    int TotalScoops = 0;
    int userCount = 0;
    int tempUserCount = 0;
    int totalConesNeedToComplete = 0;
    int newItems = 0;
    int isOnlyNewItems = 0;
    int tmpScoops = 0;
    std::vector<int> totalCones;
    std::map<int, platform::Value> subRewards;
    std::shared_ptr<platform::display::Sprite> SubRewardsContainer;
    std::vector<platform::display::DisplayObjectPtr> Scoops;
    std::vector<platform::display::DisplayObjectPtr> _cones;
    std::shared_ptr<platform::display::Sprite> ConesContainer;
    bool exit = false;
    std::string roomId;
    double _scale = 1;
    bool _subRewardOpen = false;
    bool _callOut = false;
    std::shared_ptr<platform::display::SimpleButton> _claimBtn;
    platform::events::ListenerId _claimListener = 0;
    std::vector<std::shared_ptr<core::Tweener>> _tweens;
    std::vector<platform::tween::TweenPtr> _delays;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
