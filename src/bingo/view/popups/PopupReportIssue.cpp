/*
 * Shows the report form, keeps its send button in step with the typed text, and on sending logs
 * the text and requests the upload. Every input listener ends in updateSendButton(), which treats
 * an empty field and the placeholder alike as nothing typed. Both buttons are registered for
 * closing, so sending and plain leaving meet in closeBtnClickListener(). The upload itself is left
 * to whoever listens for UPLOAD_SCREENSHOT on the popup.
 */
#include "bingo/view/popups/PopupReportIssue.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/vo/logger/LoggerTypeReportIssueVO.h"
#include "core/GameEnvironment.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/UIUtils.h"
#include "core/view/ViewPort.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupReportIssue, "com.torvik.bingo.view.popups::PopupReportIssue")

namespace bingo {

using platform::Value;
using platform::display::SimpleButton;
using platform::display::TextField;

PopupReportIssue::PopupReportIssue() {
    auto env = core::GameEnvironment::current();
    auto viewport = env ? env->getNative<core::ViewPort>(core::GameEnvironment::KEY_VIEWPORT) : nullptr;
    // Set at construction, ahead of initAfterMediator(); without an environment or view port the
    // container stays as the base class left it.
    if (viewport) _customContainer = viewport->debugLayer();
}

void PopupReportIssue::initAfterMediator() {
    // Serves as the placeholder and as the mark for "nothing typed", so it has to be known before
    // the input is filled or compared.
    _defaultMessage = msg("255");
    loadCompleteListener(makeDisplay(UILayout::getAsset(UILayoutKeys::ASSET_KEYS_REPORT_POPUP)));
    if (!_display) return;
    if (auto pos = UILayout::getPos(UILayoutKeys::POPUP_REPORT_ISSUE)) {
        _display->setX(pos->x);
        _display->setY(pos->y);
    }
    auto env = core::GameEnvironment::current();
    Value root = env ? env->getObject("rootParams") : Value();
    setText(part<TextField>(_display, "userIdTxt"),
            root.get("user_id").isNullish() ? "" : root.get("user_id").toString());
    _input = part<TextField>(_display, "bodyTxt");
    if (_input) {
        platform::display::KeyboardFocus::makeInput(_input);
        // The lambdas hold a bare this, so the ids are collected for cleanUp() to remove.
        _inputListeners.push_back(
            _input->addEventListener(FOCUS_IN, [this](platform::events::Event&) { focusChanged(true); }));
        _inputListeners.push_back(
            _input->addEventListener(FOCUS_OUT, [this](platform::events::Event&) { focusChanged(false); }));
        _inputListeners.push_back(
            _input->addEventListener(CHANGE, [this](platform::events::Event&) { inputChanged(); }));
        _input->setText(_defaultMessage);
    }
    _sendBtn = part<SimpleButton>(_display, "btn");
    if (_sendBtn) core::ButtonTexts::setBtnText(*_sendBtn, msg("256"));
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    // Registered like the close button; the click handler tells the two apart by the event's
    // current target.
    registerToClose(_sendBtn);
    // Sets the first state of the button explicitly, so that it does not depend on whether
    // setText() reports a change.
    updateSendButton();
}

void PopupReportIssue::inputChanged() {
    updateSendButton();
}

void PopupReportIssue::focusChanged(bool in) {
    if (_input) {
        // The placeholder makes way on focus and returns only if the field is left empty; typed
        // text stays untouched.
        if (in && _input->text() == _defaultMessage) _input->setText("");
        if (!in && _input->text().empty()) _input->setText(_defaultMessage);
    }
    updateSendButton();
}

void PopupReportIssue::updateSendButton() {
    if (!_sendBtn) return;
    const std::string text = _input ? _input->text() : std::string();
    const bool ready = !text.empty() && text != _defaultMessage;
    core::UIUtils::enableDisplay(_sendBtn, ready);
    _sendBtn->setMouseEnabled(ready);
}

void PopupReportIssue::requestUpload() {
    dispatchEvent(std::make_shared<platform::events::Event>(UPLOAD_SCREENSHOT));
}

void PopupReportIssue::closeBtnClickListener(platform::events::Event& event) {
    if (_sendBtn && event.currentTarget() == _sendBtn.get()) {
        _typedText = _input ? _input->text() : std::string();
        // The state is tested again at the click; returning here keeps the popup open and does not
        // run the opener's function.
        if (_typedText.empty() || _typedText == _defaultMessage) return;
        dispatchContextEvent(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_REPORT_ISSUE,
                                                           std::make_shared<LoggerTypeReportIssueVO>(_typedText)));
        // Requested before the base class handles the close, because the upload listener sits on
        // this popup.
        requestUpload();
    }
    // Reached by sending and by plain closing alike, so the opener is re-enabled either way.
    if (_vo && _vo->data().isFunction()) {
        if (auto reenable = _vo->data().callback()) reenable->call({});
    }
    BingoPopup::closeBtnClickListener(event);
}

void PopupReportIssue::cleanUp() {
    // The listeners go first, since removing them needs _input.
    if (_input)
        for (auto id : _inputListeners)
            _input->removeEventListener(id);
    _inputListeners.clear();
    _input = nullptr;
    _sendBtn = nullptr;
    BingoPopup::cleanUp();
}

}  // namespace bingo
