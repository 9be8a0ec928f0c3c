#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/view/room/card/CardView.h"
#include "platform/tween/Tween.h"

namespace bingo {

// Base of the carnival rooms' card views: the one card of a solo game. Its claim goes to the
// carnival room model instead of the game server; it replays a saved game's marks and shows the
// game's summary over itself. The rooms add their own rule for a bingo and their own animation
// after a mark (how long it lasts in timerBingo).
class CarnivalCardView : public CardView {
public:
    static constexpr const char* VALIDATE_BINGO = "CarnivalCardView.validate";
    static constexpr double COUNT_SECONDS = 0.6;

    // A saved mark shown as a daub; booster cells look the same.
    void preDaubCell(int position, bool isBooster);
    void addBingoAnim();
    // The panel over the card, its fields counted up one after the other; only "continueBtn"
    // takes taps once the count is done.
    void addGameSummary(const platform::display::DisplayObjectPtr& panel, const std::vector<std::string>& fields,
                        const std::vector<int>& values);
    static void setText(const platform::display::DisplayObjectPtr& field, const std::string& text);
    int timerBingo() const { return _timerBingo; }
    void setTimerBingo(double seconds) { _timerBingo = static_cast<int>(seconds); }
    const platform::display::DisplayObjectPtr& summaryPanel() const { return _summary; }
    // The panel's count is done and its continue button usable.
    bool summaryShown() const { return _summaryDone; }

    void cleanUp() override;

protected:
    void callAutoBingo() override;

private:
    void countUp(std::size_t index);

    int _timerBingo = 0;
    platform::display::DisplayObjectPtr _summary;
    std::vector<std::string> _fields;
    std::vector<int> _values;
    bool _summaryDone = false;
    std::vector<platform::tween::TweenPtr> _tweens;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
