#pragma once

#include <memory>

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Takes the screenshot and uploads the log with the player's contact details when the report
// popup sends; the player is thanked once the upload has arrived, and told when it failed.
class PopupReportIssueMediator : public BingoPopupMediator {
public:
    void onRegister() override;
    void cleanUp() override;

private:
    void upload();

    platform::events::ListenerId _uploadListener = 0;
};

}  // namespace bingo
