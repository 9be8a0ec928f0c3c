#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/models/room/RoomModel.h"
#include "bingo/roomextensions/carnival/generic/CarnivalGameState.h"
#include "core/events/GameEvent.h"
#include "platform/tween/Tween.h"

namespace bingo {

class CarnivalBoosterModel;
class CarnivalCardView;
class CarnivalGameScreenView;
class CarnivalRoomView;

// The room model of every carnival room: a single-player bingo played through "Bingo.*" remote
// calls instead of game-server rounds. It replaces the buy-card step by the entry panel, buys the
// card, counts the plain daubs against the limit, fills the booster meter, saves the progress on
// the timer, has the claim judged and shows the back end's answer in the summary; a game the back
// end still holds at entry is resumed.
class CarnivalRoomModel : public RoomModel {
public:
    static constexpr int UDPATE_CALL_DELAY = 4000;
    // Client-clock ms between two keep-alive messages: 301 ticks of the 40 ms game timer.
    static constexpr double PING_INTERVAL_MS = 301 * 40;
    static constexpr double BUY_DELAY_SECONDS = 3;
    static constexpr double SUMMARY_DELAY_SECONDS = 2;
    static constexpr double LIMIT_WAIT_SECONDS = 1;
    static constexpr const char* COLLECTION_ROOM = "26";
    static constexpr const char* COLLECTION_SFS_ID = "room_26_card4";
    static constexpr const char* BALLOON_ITEM = "1";

    CarnivalRoomModel();

    platform::mvc::ClassRef boosterModelClass() const override;
    void showBuyCard() override;

    void setRewards(int price);
    void daub(int cardId, int position);
    void useBooster(int boosterId, int position);
    void disableBooster(bool flag);
    void timerListener(core::GameEvent& event) override;
    void cleanUp() override;

    const platform::Value& carnivalObj() const { return _carnival; }
    double perDaubXP() const;
    int daubSqLength() const { return _state ? static_cast<int>(_state->daubSeq.size()) : 0; }
    int daubActualLength() const { return _state ? _state->daubsCount() : 0; }
    bool nonPreDaub() const { return _nonPreDaub; }
    const std::vector<std::string>& textForHTPComp() const { return _textForHTPComp; }
    int gamePrice() const { return _user_card_cost; }
    int maxDaubs() const { return _carnival.get("max_daubs").toInt(); }
    const std::shared_ptr<CarnivalGameState>& gameState() const { return _state; }
    // The progress as the back end stores it: {"daub_seq": [...], "booster": [...]} in JSON.
    std::string progressText() const;
    // The back end's word on a mark of the game, as its saves answer it: 1 or 0, and -1 while it
    // has not answered for the mark. After a failed save an unanswered mark counts as 0 rather
    // than holding the game.
    int outcomeOf(int mark) const;

protected:
    // A save has answered the outcomes of the marks (or failed); nothing here.
    virtual void outcomesKnown() {}
    // A mark has joined the progress, before the card's own step after it; nothing here.
    virtual void markRecorded() {}
    void makeUpdateCall();
    void updateBooster();
    void makeDeleteCall();

    std::vector<std::string> _textForHTPComp;

private:
    void askToEnterGame();
    void resume(const platform::Value& record);
    void enterGame(const platform::Value& payload);
    void buyCard(int price);
    void buyFailed(int price);
    void buyCardListener(const platform::Value& reply);
    void daubLimitReached();
    void validateRequestListener(platform::events::Event& event);
    void validate(bool isBingo);
    void validated(bool isBingo, const platform::Value& reply);
    void showGameSummary();
    void continueListener();
    void advanceMeter();
    void readyBooster();
    void resetBoosterMeter();
    void later(double seconds, std::function<void()> fn);
    void sendCall(const std::string& api, const platform::Value& params, platform::Callback success = {},
                  platform::Callback failure = {});
    // What the back end answered to a save of the progress (null when it failed).
    void progressSaved(const platform::Value& reply);

    std::shared_ptr<CarnivalRoomView> carnivalView() const;
    CarnivalGameScreenView* screen() const;
    std::shared_ptr<CarnivalCardView> card() const;
    CarnivalBoosterModel* booster() const;

    std::shared_ptr<CarnivalGameState> _state;
    platform::Value _carnival = platform::Value::object();
    int _user_card_cost = 0;
    std::vector<int> _PreviousCost;  // NOLINT(bugprone-reserved-identifier): the game's own name
    bool _hasPreviousCost = false;
    std::string _userDataRKey;
    bool _hasRecordKey = false;
    double _lastSaveTime = -1;
    double _lastPingTime = -1;
    bool _nonPreDaub = true;
    bool _started = false;
    bool _claimListening = false;
    platform::events::ListenerId _claimListener = 0;
    std::vector<platform::events::ListenerId> _screenListeners;
    platform::events::ListenerId _continueListener = 0;
    platform::display::DisplayObjectPtr _continueButton;
    // The summary waits for both the back end's answer and its own delay.
    bool _answered = false;
    bool _summaryDue = false;
    bool _won = false;
    platform::Value _verdict = platform::Value(nullptr);
    std::vector<int> _outcomes;
    int _failedSaves = 0;
    std::vector<platform::tween::TweenPtr> _delayed;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
