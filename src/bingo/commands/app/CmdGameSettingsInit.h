#pragma once

#include <cstdint>
#include <string>

#include "bingo/core/commands/BingoCommand.h"

namespace platform {
class Value;
}

namespace bingo {

// Fills the settings and locale documents from the resource host and loads the packed asset
// bundle; raises GAME_SETTINGS_LOAD_COMPLETE once all three are in. A part that fails is
// reported; the documents' download failures reach the asset-failure command on their own, and
// a bundle that cannot be read raises the no-internet error, whose popup reloads the app.
class CmdGameSettingsInit : public BingoCommand {
public:
    static constexpr const char* ASSETS_PACK_NAME = "bingoDynamicAssetsPack";
    // The pack's root class, whose object answers for the packed files.
    static constexpr const char* PACK_CLASS = "BingoAirDynamicAssetsPack";

    void execute() override;

private:
    void settingsArrived(const platform::Value& document);
    void localeArrived(const platform::Value& document);
    void loadBundle();
    void bundleArrived();
    void bundleFailed(const std::string& reason);
    void tryFinish();

    std::int32_t _loaderCount = 2;
    std::string _baseUrl;
    bool _finished = false;
};

}  // namespace bingo
