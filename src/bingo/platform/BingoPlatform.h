#pragma once

#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/mvc/ClassRef.h"

namespace bingo {

// What the platform keeps packed with the app: the built-in art at the layout's art scale and the
// path of the packed asset bundle.
class BingoPlatform {
public:
    BingoPlatform() = delete;

    // The app's install folder; set by the host (relative to the working folder by default).
    static inline std::string appFolder = "assets/app";
    static constexpr const char* CLASS_LIBRARY_EXTENSION = ".json";

    // The packed asset bundle, a class library.
    static std::string assetsBundleURL() {
        return appFolder + "/assetsBundle/BingoAirDynamicAssetsPack" + CLASS_LIBRARY_EXTENSION;
    }

    // The built-in art at the current art scale; an empty class where none is built in at that
    // scale (the consent popup is built in at 2x only).
    static platform::mvc::ClassRef assetGenericPopupSmall();
    static platform::mvc::ClassRef assetGdprPopup();
    static platform::mvc::ClassRef assetReportIssueButton();
    static platform::mvc::ClassRef assetReportIssuePopup();
    static platform::mvc::ClassRef assetGuestPic();
    // A new connect button for a guest, disconnect button otherwise, at its place in the HUD's
    // right bar; null where the art is missing.
    static platform::display::DisplayObjectPtr getFBButtonForHUD(bool isGuest);

private:
    static int artScale();
    static platform::mvc::ClassRef builtIn(const std::string& prefix);
};

}  // namespace bingo
