#pragma once

#include "bingo/core/view/BingoView.h"
#include "platform/display/SimpleButton.h"

namespace bingo {

// The report-issue button, on screen for as long as the game runs.
class HUDReportIssueBtn : public BingoView {
public:
    void addBtn(const std::shared_ptr<platform::display::SimpleButton>& button);
    const std::shared_ptr<platform::display::SimpleButton>& btn() const { return _btn; }

private:
    std::shared_ptr<platform::display::SimpleButton> _btn;
};

}  // namespace bingo
