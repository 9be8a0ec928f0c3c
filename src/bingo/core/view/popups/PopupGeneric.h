#pragma once

#include <memory>
#include <string>

#include "bingo/core/view/popups/BingoBasePopup.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "platform/display/SimpleButton.h"

namespace bingo {

// The generic message popup: a title, a body, up to two buttons and a close button, with one
// callback that learns which button was pressed.
class PopupGeneric : public BingoBasePopup {
public:
    void setVO(core::nsVOSetter key, std::shared_ptr<core::PopupDataVO> vo) override;
    void show() override;

protected:
    void initAfterMediator() override;
    void closeBtnClickListener(platform::events::Event& click) override;
    void createUI();
    void fitToPanel(int shown);

private:
    static void swapLooks(const std::shared_ptr<platform::display::SimpleButton>& a,
                          const std::shared_ptr<platform::display::SimpleButton>& b);
    void showPicture(const std::string& label);
};

}  // namespace bingo
