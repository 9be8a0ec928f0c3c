#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/utils/Tweener.h"
#include "platform/tween/Tween.h"

namespace core {
class LocaleXML;
}  // namespace core

namespace bingo {

// The romance room's collection: one heart that grows with the player's count of the room's
// item toward the level's goal, its counter beside it; a celebration once the level is complete,
// a full heart reading "Completed" once the last level is claimed. Items the round just ended
// brought grow the heart a moment after the popup opens. Claim and reset are the base's.
class SplRoom2014RomanceCollection : public PopupCollection {
public:
    static constexpr double FULL_SCALE = 1.9;
    static constexpr double MIN_SCALE = 0.7;
    static constexpr double GROW_DELAY = 0.5;
    static constexpr double GROW_STEP = 0.3;
    // The room's item, under which a round summary reports it.
    static constexpr const char* ITEM_ID = "4";

    // The base grid is never built: the mediator builds the heart with initView.
    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void initView(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<PopupVOCollection>& vo,
                  const std::shared_ptr<core::LocaleXML>& localeXml);
    void cleanUp() override;

    // The heart's scale at count k of a goal of displayCount.
    static double heartScale(int count, int displayCount);

    const platform::display::DisplayObjectPtr& heart() const { return _heart; }
    const platform::display::DisplayObjectPtr& celebration() const { return _celebration; }
    std::string counterText() const;

private:
    void setHeartState();
    void showHeart(int count);

    platform::display::DisplayObjectPtr _heart;
    platform::display::DisplayObjectPtr _celebration;
    int _displayCount = 0;
    std::vector<platform::tween::TweenPtr> _delays;
    std::vector<std::shared_ptr<core::Tweener>> _tweeners;
    platform::events::ListenerId _claimListener = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
