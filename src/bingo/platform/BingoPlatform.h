#pragma once

#include <string>

namespace bingo {

// Where the platform keeps what is packed with the app.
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
};

}  // namespace bingo
