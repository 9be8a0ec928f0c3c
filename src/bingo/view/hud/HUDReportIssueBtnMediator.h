#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

// Gives the report-issue button its art; a tap greys it out and opens the report popup, whose
// send or close buttons enable it again.
class HUDReportIssueBtnMediator : public BingoMediator {
public:
    void onRegister() override;
    void cleanUp() override;

private:
    void clicked();
    platform::events::ListenerId _clickListener = 0;
};

}  // namespace bingo
