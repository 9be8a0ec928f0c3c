#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/core/services/BingoService.h"
#include "platform/value/Value.h"

namespace bingo {

class AppMemory;
class BingoPlayer;
class TutorialStep;

// The sequencer of a brand-new player's first game: the lobby hint, the buy-card hint, then the
// in-round steps timed by the called numbers and the booster meter, the bingo step when the
// first card holds a bingo, and the reports of a tutorial that stalls before the summary. Steps
// go on the game overlay layer; a step added while another is up replaces it.
class TutorialService : public BingoService {
public:
    static constexpr double BINGO_TEST_DELAY_SECONDS = 0.1;
    static constexpr double FIRST_STALL_REPORT_SECONDS = 13;
    static constexpr double NEXT_STALL_REPORT_SECONDS = 7;
    static constexpr int STALL_REPORTS = 3;
    static constexpr const char* STALL_MESSAGE = "Tutorial Stuck at step - No Game Summary - Log Count = ";

    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    void cleanUp() override;

    const std::shared_ptr<TutorialStep>& currentStep() const { return _currentStep; }
    std::size_t numbersDrawn() const { return _numbersDrawn.size(); }
    int nextInLine() const { return _nextInLine; }
    // Ids of every step this service has started, in order.
    const std::vector<int>& startedSteps() const { return _started; }

private:
    void createAndAdd(int id, const platform::Value& params = platform::Value(nullptr));
    void addStep(const std::shared_ptr<TutorialStep>& step);
    void cleanCurrentStep();
    void leaveStep(int id);
    void stepComplete();
    void createNextStep();
    void lobbyReady();
    void buyCardScreenShown();
    platform::Value oneCardSlotAim() const;
    void numberCalled(const platform::Value& data);
    void meterChanged();
    void checkForBingo();
    bool firstCardHasBingo() const;
    void sendDaubAction();
    void armBingoTest();
    void startStallReports();
    void stallReport(std::shared_ptr<int> count);
    void listenForBuyCard();
    void dropListener(platform::events::ListenerId& id);
    AppMemory& memory();

    std::shared_ptr<BingoPlayer> _player;
    std::shared_ptr<AppMemory> _memory;
    std::shared_ptr<TutorialStep> _currentStep;
    platform::events::ListenerId _stepListener = 0;
    std::vector<int> _numbersDrawn;
    std::vector<int> _started;
    int _nextInLine = -1;
    bool _initiated = false;
    platform::events::ListenerId _lobbyListener = 0;
    platform::events::ListenerId _buyCardListener = 0;
    platform::events::ListenerId _numberListener = 0;
    platform::events::ListenerId _meterListener = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo
