#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/view/room/gamescreen/GameScreenView.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace bingo {

class CarnivalBoosterModel;
class EnterToCarnival;

// The one screen of a carnival room: around the single card a collection button, the how-to-play
// panel, the top band, the booster meter, the daub counter and the rewards table; between games
// the entry panel stands in the card's place.
class CarnivalGameScreenView : public GameScreenView {
public:
    static constexpr int COMP_CRNVL_HOME_COLL_BTN = 11;
    static constexpr int COMP_CRNVL_HTP = 12;
    static constexpr int COMP_CRNVL_TOP_INFO = 13;
    static constexpr int COMP_CRNVL_BOOSTER = 14;
    static constexpr int COMP_CRNVL_DAUBS_COUNTER = 15;
    static constexpr int COMP_CRNVL_REWARDS = 16;
    static constexpr const char* ENTER_GAME = "CarnivalGameScreenView.enterGame";
    static constexpr const char* UPDATE_REWARDS_COMP = "CarnivalGameScreenView.setenterGame";
    static constexpr double PANEL_SECONDS = 3.75;

    CarnivalGameScreenView();

    void updateCarnivalConfig(const platform::Value& config);
    void updateDaubsCounter(int daubs, int max);
    void askUserToEnter(const std::map<std::string, platform::Value>& artClasses, const std::vector<int>& prices);
    void resetBoosterMeter(CarnivalBoosterModel* model);
    void disableBooster(bool flag);
    void CountDown();
    void hideFlipCard();
    void UpdateCardsAndRewards();
    const std::shared_ptr<EnterToCarnival>& entryPanel() const { return _flipCard; }

    void cleanUp() override;

protected:
    std::vector<double> getComponentsPositions() const override;
    std::vector<int> getComponentsIds() const override;
    platform::mvc::ClassRef getComponentClass(int id) const override;

private:
    std::shared_ptr<EnterToCarnival> _flipCard;
    std::vector<platform::events::ListenerId> _flipListeners;
    platform::tween::TweenPtr _hideCall;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
