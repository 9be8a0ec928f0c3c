#pragma once

#include <string>
#include <vector>

#include "bingo/core/commands/BingoCommand.h"

namespace platform {
class Value;
}

namespace bingo {

// Loads the lobby and HUD class library into the class pool, then declares the context complete
// and start-up loaded (CONTEXT_INIT_COMPLETE, then PreloaderEvent.COMPLETE).
class CmdAssetsClassCache : public BingoCommand {
public:
    // The lobby and HUD library: settings asset id, linkage names and pool keys, position by position.
    struct Library {
        std::string assetId;
        std::vector<std::string> linkages;
        std::vector<std::string> keys;
    };
    static const std::vector<Library>& libraries();

    void execute() override;

private:
    void classesArrived(const platform::Value& classes, const platform::Value& keys);

    int _outstanding = 0;
};

}  // namespace bingo
