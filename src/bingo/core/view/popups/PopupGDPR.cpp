/*
 * Fills the consent art with the data's texts, opens its two links in the browser and reports the
 * accept click to the data's callback before closing. createUI builds the display, called either
 * after the mediator's initialisation or from show when the data has no mediator. Data that is not
 * a PopupVOGeneric leaves the title and body blank and the links without effect.
 */
#include "bingo/core/view/popups/PopupGDPR.h"

#include <algorithm>
#include <cctype>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/popups/PopupVOGenericRules.h"
#include "core/utils/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/host/Browser.h"

namespace bingo {

using platform::display::DisplayObjectContainer;
using platform::display::TextField;
using Rules = PopupVOGenericRules;

void PopupGDPR::setVO(core::nsVOSetter key, std::shared_ptr<core::PopupDataVO> vo) {
    // The base call comes first because the next line reads _vo.
    BingoBasePopup::setVO(key, std::move(vo));
    if (auto data = std::dynamic_pointer_cast<PopupVOGeneric>(_vo)) _customContainer = data->customContainer;
}

void PopupGDPR::initAfterMediator() {
    BingoBasePopup::initAfterMediator();
    createUI();
}

void PopupGDPR::show() {
    BingoBasePopup::show();
    auto data = std::dynamic_pointer_cast<PopupVOGeneric>(_vo);
    // The status test keeps a display that is already loaded from being built a second time.
    if (data && data->hasNoMediator && _status < STATUS_DISPLAY_LOADED) createUI();
}

void PopupGDPR::createUI() {
    auto data = std::dynamic_pointer_cast<PopupVOGeneric>(_vo);
    auto pos = UILayout::getPos(UILayoutKeys::POPUP_GENERIC).value_or(platform::display::Point{});
    auto art = makeDisplay(UILayout::getAsset(UILayoutKeys::ASSET_KEYS_GDPR_POPUP));
    if (art) {
        art->setX(pos.x);
        art->setY(pos.y);
    }
    loadCompleteListener(art);
    // Without a display, or with the popup closed during loading, there are no parts to fill.
    if (!_display || _status == STATUS_CLOSED) return;

    if (auto title = Rules::part<TextField>(_display, "titleTxt")) title->setText(data ? data->title.value_or("") : "");
    if (auto body = Rules::part<TextField>(_display, "bodyTxt")) {
        // The consent text is a paragraph: it wraps inside its box.
        body->setMultiline(true);
        body->setWordWrap(true);
        body->setText(data ? data->body.value_or("") : "");
    }
    const char* texts[] = {TERMS_TEXT, PRIVACY_TEXT};
    // Index i ties three things together: linkBtn_1 shows texts[0] and opens param[0], linkBtn_2
    // uses index 1. A link missing from the art is skipped without shifting the other.
    for (std::size_t i = 0; i < 2; ++i) {
        auto link = Rules::part<DisplayObjectContainer>(_display, "linkBtn_" + std::to_string(i + 1));
        if (!link) continue;
        if (auto text = Rules::part<TextField>(link, "linkTxt")) text->setText(texts[i]);
        auto id = link->addEventListener(platform::display::MouseEvent::CLICK,
                                         [this, i](platform::events::Event&) { openLink(i); });
        _links.push_back({link, id});
    }
    // The name "btn" has no digit, so an accept click reaches the callback as -1.
    registerToClose(Rules::part<platform::display::SimpleButton>(_display, "btn"));
}

bool PopupGDPR::isWebLink(const std::string& url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.starts_with("http://") || lower.starts_with("https://");
}

void PopupGDPR::openLink(std::size_t index) const {
    auto data = std::dynamic_pointer_cast<PopupVOGeneric>(_vo);
    // The data may carry fewer addresses than the art has links; a click on such a link does
    // nothing.
    if (!data || index >= data->param.size()) return;
    const std::string& url = data->param[index];
    if (!isWebLink(url)) {
        core::Log::logError("PopupGDPR.openLink", platform::Value("not a web address: " + url));
        return;
    }
    platform::host::Browser::open(url);
}

void PopupGDPR::closeBtnClickListener(platform::events::Event& click) {
    // The callback gets its answer while the popup is still open; the base handler then closes it.
    Rules::answer(dynamic_cast<PopupVOGeneric*>(_vo.get()), click);
    BingoBasePopup::closeBtnClickListener(click);
}

void PopupGDPR::cleanUp() {
    for (auto& link : _links)
        link.button->removeEventListener(link.listener);
    _links.clear();
    BingoBasePopup::cleanUp();
}

}  // namespace bingo
