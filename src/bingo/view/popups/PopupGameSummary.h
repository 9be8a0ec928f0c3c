#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/view/popups/BingoPopup.h"
#include "bingo/view/popups/ChestAnim.h"
#include "bingo/vo/popups/PopupVOGameSummary.h"
#include "platform/display/Rectangle.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/Tween.h"

namespace bingo {

class PopupGameSummaryMediator;

// The round's summary: counts up the chips, experience, coins and collection items the round
// paid, crediting the first three as it counts, then opens the round's chests with keys, up to
// three at a time, each showing the reward found in it. Chests without a reward (a short or
// missing reply) stay shut and cost nothing; "continueBtn" is always given back in the end.
class PopupGameSummary : public BingoPopup {
public:
    static constexpr const char* GAME_SUMMARY_CLOSE = "PopupGameSummary.gameSummaryClose";
    static constexpr int BATCH_SIZE = 3;
    // Where a round's only chest shows, in the units of the popup layer.
    static platform::display::Rectangle loneChestArea(const std::shared_ptr<core::AssetsClassPool>& pool);
    // The popup's scale on the screen: a little larger on the device.
    static double popupScale();

    PopupGameSummary();
    ~PopupGameSummary() override;

    void close() override;
    int totalChests() const;
    bool continueEnabled() const;
    const std::vector<std::shared_ptr<ChestAnim>>& chestsOnShow() const { return _chestsOnShow; }
    std::size_t chestsLeft() const { return _chestsToShow.size(); }

protected:
    void loadCompleteListener(platform::display::DisplayObjectPtr display,
                              const platform::Value& data = platform::Value(nullptr)) override;
    void initAfterMediator() override;
    void updateText();
    virtual void addReward(int statType, int qty);
    virtual void addChests(bool autoOpen = false);
    virtual void openChests();
    void afterAnimComplete() override;
    void closeBtnClickListener(platform::events::Event& event) override;

private:
    friend class PopupGameSummaryMediator;
    void useArt(const platform::art::ArtClassPtr& art) { setDisplay(nsViewSetterKey(), art); }
    void updateChestReward(std::vector<std::shared_ptr<RewardData>> rewards);
    // The reply was no list or never came: no chest opens, and the way on is given back.
    void chestRewardsFailed();
    // Sends the stat changes not yet credited, up to the first `count` of them.
    void creditUpTo(std::size_t count);
    void enableContinue(bool enabled);
    void sendToContext(const std::shared_ptr<platform::events::Event>& event);
    void batchDone();
    std::shared_ptr<PopupVOGameSummary> data() const { return std::dynamic_pointer_cast<PopupVOGameSummary>(_vo); }

    std::array<std::shared_ptr<platform::display::TextField>, 4> _texts;
    std::array<int, 4> _targets{};
    std::array<std::array<int, 2>, 3> _statChanges{};
    // How many of the stat changes were sent: none is due before the art has come.
    std::size_t _credited = _statChanges.size();
    int _counter = -1;
    std::vector<std::shared_ptr<ChestAnim>> _chestsToShow;
    std::vector<std::shared_ptr<ChestAnim>> _chestsOnShow;
    std::vector<std::shared_ptr<RewardData>> _rewards;
    bool _rewardsReceived = false;
    bool _countingFinished = false;
    int _batchRunning = 0;
    std::shared_ptr<platform::display::SimpleButton> _continueBtn;
    // The counting's tweens hold the popup, not the other way round: they end on their own.
    platform::Value _count = platform::Value::object();
    platform::tween::TweenPtr _autoOpenCall;
    // The counting goes on after an early close, when the mediator is gone.
    std::weak_ptr<platform::events::EventDispatcher> _bus;
};

}  // namespace bingo
