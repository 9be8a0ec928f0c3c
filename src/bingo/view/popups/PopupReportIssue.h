#pragma once

#include <memory>
#include <string>

#include "bingo/view/popups/BingoPopup.h"

namespace bingo {

// The player describes a problem and sends it: the report is logged and the log, a screenshot
// and the contact details are uploaded; the player hears whether the upload arrived. Shown on
// the debug layer, above everything; leaving it runs the opener's re-enabling function.
class PopupReportIssue : public BingoPopup {
public:
    static constexpr const char* UPLOAD_SCREENSHOT = "PopupReportIssue.uploadScreenShot";
    // What the input reports on itself: focus in and out, and every change of its text.
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* CHANGE = "change";

    PopupReportIssue();

    const std::shared_ptr<platform::display::TextField>& input() const { return _input; }
    const std::string& defaultMessage() const { return _defaultMessage; }
    // The text the player typed, as sent with the report.
    const std::string& typedText() const { return _typedText; }
    void cleanUp() override;

protected:
    void initAfterMediator() override;
    void closeBtnClickListener(platform::events::Event& event) override;

private:
    void inputChanged();
    void focusChanged(bool in);
    void updateSendButton();
    void requestUpload();

    std::string _defaultMessage;
    std::string _typedText;
    std::shared_ptr<platform::display::TextField> _input;
    std::shared_ptr<platform::display::SimpleButton> _sendBtn;
    std::vector<platform::events::ListenerId> _inputListeners;
};

}  // namespace bingo
