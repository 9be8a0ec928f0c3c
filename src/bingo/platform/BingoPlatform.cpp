/*
 * Finds built-in art by a class name put together from a prefix, the layout's scale and an "x", so
 * a scale of 2 turns "GUEST_PIC_" into "GUEST_PIC_2x".
 */
#include "bingo/platform/BingoPlatform.h"

#include "bingo/core/assets/EmbeddedAssets_Core.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/root/UILayoutPC.h"
#include "platform/mvc/ClassRegistry.h"

namespace bingo {

// The cast drops any fraction: an overall scale of 1.5 selects the 1x art.
int BingoPlatform::artScale() {
    return static_cast<int>(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
}

platform::mvc::ClassRef BingoPlatform::builtIn(const std::string& prefix) {
    return platform::mvc::ClassRegistry::instance().find(std::string(UILayoutPC::EMBEDDED_ASSETS_PACKAGE) +
                                                         "::" + prefix + std::to_string(artScale()) + "x");
}

platform::mvc::ClassRef BingoPlatform::assetGenericPopupSmall() {
    return builtIn("GENERIC_POPUP_SMALL_");
}

platform::mvc::ClassRef BingoPlatform::assetGdprPopup() {
    return builtIn("GDPR_POPUP_");
}

platform::mvc::ClassRef BingoPlatform::assetReportIssueButton() {
    return builtIn("POPUP_REPORT_ISSUE_BTN_");
}

platform::mvc::ClassRef BingoPlatform::assetReportIssuePopup() {
    return builtIn("POPUP_REPORT_ISSUE_POPUP_");
}

platform::mvc::ClassRef BingoPlatform::assetGuestPic() {
    return builtIn("GUEST_PIC_");
}

// Takes its art from EmbeddedAssets_Core instead of going through builtIn. The position is held in
// 1x units and multiplied by the art scale, so at 2x the button sits at 1940, 272.
platform::display::DisplayObjectPtr BingoPlatform::getFBButtonForHUD(bool isGuest) {
    const int s = artScale();
    auto cls = EmbeddedAssets_Core::getClass(std::string(isGuest ? "FB_CONNECT_" : "FB_DISCONNECT_") +
                                             std::to_string(s) + "x");
    auto button = cls ? cls->create() : nullptr;
    if (!button) return nullptr;
    button->setX(970 * s);
    button->setY(136 * s);
    return button;
}

}  // namespace bingo
