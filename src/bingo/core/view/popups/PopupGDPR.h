#pragma once

#include <memory>
#include <string>

#include "bingo/core/view/popups/BingoBasePopup.h"
#include "bingo/vo/popups/PopupVOGeneric.h"

namespace bingo {

// The consent popup: a title, a body, links to the terms of service and the privacy policy,
// and an accept button.
class PopupGDPR : public BingoBasePopup {
public:
    static constexpr const char* TERMS_TEXT = "Terms of Service";
    static constexpr const char* PRIVACY_TEXT = "Privacy Policy";

    void setVO(core::nsVOSetter key, std::shared_ptr<core::PopupDataVO> vo) override;
    void show() override;
    void cleanUp() override;

    // Only web addresses go to the browser.
    static bool isWebLink(const std::string& url);

protected:
    void initAfterMediator() override;
    void closeBtnClickListener(platform::events::Event& click) override;
    void createUI();

private:
    void openLink(std::size_t index) const;

    struct Link {
        std::shared_ptr<platform::display::DisplayObject> button;
        platform::events::ListenerId listener;
    };
    std::vector<Link> _links;
};

}  // namespace bingo
