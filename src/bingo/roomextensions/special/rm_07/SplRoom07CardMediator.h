#pragma once

#include <memory>
#include <vector>

#include "bingo/roomextensions/special/rm_07/SplRoom07CardView.h"
#include "bingo/view/room/card/CardMediator.h"
#include "platform/tween/Tween.h"

namespace bingo {

// Runs the bomb room's game on one card: saves each new detonator on the game server ("rae32"),
// counts it down on the drawn numbers, sets it off on the third draw, lets the armed bombs blast
// from the last cell back to the first and reports what each blast marks ("rae28"). A card that
// is joined again gets its detonator back from the saved values.
class SplRoom07CardMediator : public CardMediator {
public:
    // The blast chain's delays, in seconds: between two bombs, and between the cells of a
    // five-cell blast.
    static constexpr double STEP_DELAY = 0.025;
    static constexpr double CELL_STAGGER = 0.035;
    // The sounds of a detonator going off and of a bomb's blast.
    static constexpr const char* SOUND_DETONATE = "63";
    static constexpr const char* SOUND_BLAST = "64";

    void onRegister() override;
    void cleanUp() override;

    const std::vector<int>& detonatorsList() const { return _detonatorsList; }

private:
    void detonatorRegisterListener(const SplRoom07CellView& cell);
    void newNumberListener();
    void blastStep(std::shared_ptr<std::vector<int>> bombs, std::shared_ptr<bool> soundPlayed);
    void resume();
    bool stopped() const;
    void later(double seconds, std::function<void()> step);

    std::shared_ptr<SplRoom07CardView> _bombView;
    std::vector<int> _detonatorsList;
    platform::events::ListenerId _drawListener = 0;
    std::vector<std::pair<std::weak_ptr<SplRoom07CellView>, platform::events::ListenerId>> _detonatorListeners;
    std::vector<platform::tween::TweenPtr> _delays;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
